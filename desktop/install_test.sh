#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Datewell developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch folder and checks the installed layout.
set -euo pipefail
build_dir="$1"
app_id="$2"

stage="$(mktemp -d)"
trap 'rm -rf "$stage"' EXIT
cmake --install "$build_dir" --prefix "$stage/usr" > /dev/null
"$(dirname "$0")/check_layout.sh" "$stage" "$app_id"
