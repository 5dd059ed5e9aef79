#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Datewell developers
# SPDX-License-Identifier: GPL-3.0-or-later
# With no display to reach, datewell must say so in one line and exit with status 1:
# no abort, no core dump, none of Qt's multi-line start-up report.
set -u
program=$1
failed=0
for display in "" ":4242"; do
    output=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$display" XDG_SESSION_TYPE= \
        "$program" 2>&1 >/dev/null)
    status=$?
    lines=$(printf '%s\n' "$output" | wc -l)
    if [ "$status" -ne 1 ] || [ "$lines" -ne 1 ] || [[ "$output" != datewell:* ]]; then
        printf 'DISPLAY="%s": exit status %s, stderr:\n%s\n' "$display" "$status" "$output"
        failed=1
    fi
done
exit "$failed"
