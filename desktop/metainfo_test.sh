#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Datewell developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Validates the metainfo pedantically. The one remark expected is on the capitals of the id,
# which is the desktop entry's name and stays as it is. AppStream before 1.0 (Debian 12) also
# does not know the <developer> element that 1.0 asks for, and says so; any other remark fails.
set -euo pipefail
appstreamcli=$1
metainfo=$2

status=0
output="$("$appstreamcli" validate --pedantic --no-net "$metainfo" 2>&1)" || status=$?
echo "$output"
[ "$status" -eq 0 ] || { echo "metainfo_test: appstreamcli exited with status $status"; exit 1; }

allowed=': cid-contains-uppercase-letter '
version="$("$appstreamcli" --version | grep -o '[0-9][0-9.]*' | head -n 1)"
if [ "${version%%.*}" -lt 1 ]; then
    allowed="$allowed|^I: [^ ]+ unknown-tag developer$"
fi
remarks="$(grep -E '^[EWIP]: ' <<< "$output" || true)"
unexpected="$(grep -Ev -e "$allowed" <<< "$remarks" || true)"
[ -z "$unexpected" ] || { echo "metainfo_test: unexpected remarks:"; echo "$unexpected"; exit 1; }
