#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Datewell developers
# SPDX-License-Identifier: GPL-3.0-or-later
# When no platform can be started, datewell must say why in one line and exit with status 1: no
# abort, no core dump, none of Qt's multi-line start-up report. The line names the platform Qt
# tried and Qt's own reason.
set -u
program=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0

# expect SETTINGS PATTERN...: starts datewell with no display but SETTINGS (NAME=VALUE, space
# separated) and checks its stderr against each extended regular expression.
expect() {
    local settings=$1
    shift
    # shellcheck disable=SC2086 # the settings are words on purpose
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_SESSION_TYPE= $settings \
        "$program" 2> "$scratch/stderr" > /dev/null
    local status=$?
    local newlines
    newlines=$(tr -cd '\n' < "$scratch/stderr" | wc -c)
    local ok=1
    [ "$status" -eq 1 ] && [ "$newlines" -eq 1 ] && [ "$(tail -c 1 "$scratch/stderr")" = "" ] \
        && grep -q '^datewell: cannot open a window: ' "$scratch/stderr" || ok=0
    for pattern in "$@"; do
        grep -qE -- "$pattern" "$scratch/stderr" || ok=0
    done
    if [ "$ok" -ne 1 ]; then
        printf '%s: exit status %s, %s newlines, stderr:\n' "${settings:-no display}" "$status" \
            "$newlines"
        cat "$scratch/stderr"
        failed=1
    fi
}

expect "" '"xcb": could not connect to display$'
expect "DISPLAY=:4242" '"xcb": could not connect to display :4242$'
expect "QT_QPA_PLATFORM=nosuchplatform" \
    'no Qt platform plugin "nosuchplatform" is installed \(installed: .*xcb.*\)$'
# A Wayland session: Qt tries Wayland, then X. Whether or not Qt's Wayland plugin is installed,
# the line says what became of each.
expect "XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=datewell-no-such-socket" \
    '"wayland"' '"xcb": could not connect to display'
exit "$failed"
