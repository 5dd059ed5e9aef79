#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Datewell developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build as a distribution's package does, with prefix /usr into a staging folder
# (DESTDIR), and checks that every file is where the desktop looks for it.
set -euo pipefail
build_dir="$1"
app_id="$2"

stage="$(mktemp -d)"
trap 'rm -rf "$stage"' EXIT
DESTDIR="$stage" cmake --install "$build_dir" --prefix /usr > /dev/null
"$(dirname "$0")/check_layout.sh" "$stage" "$app_id"
