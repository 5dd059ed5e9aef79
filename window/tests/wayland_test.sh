#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Datewell developers
# SPDX-License-Identifier: GPL-3.0-or-later
# On a Wayland desktop the window must carry the program's application id, which is how the
# compositor finds its menu entry and icon, and its title. Runs the built program against a
# private headless weston and reads what it asks of the compositor.
# Usage: wayland_test.sh PROGRAM APP_ID WESTON [PLATFORM_PLUGIN_KEYS REQUIRED]
# Given the program that lists Qt's platform plugins, the test is skipped (exit status 77) without
# Qt's Wayland plugin, or fails when REQUIRED is 1. Without it (the installed program, as
# autopkgtest runs it) the plugin must be there.
set -u
program=$1
app_id=$2
weston=$3
platform_plugin_keys=${4:-}
required=${5:-1}

keys=wayland
if [ -n "$platform_plugin_keys" ]; then
    keys="$("$platform_plugin_keys")" || { echo "$platform_plugin_keys failed"; exit 1; }
fi
if ! grep -qix wayland <<< "$keys"; then
    if [ "$required" = 1 ]; then
        echo "Qt has no wayland platform plugin (it has: $(paste -sd ' ' <<< "$keys"));" \
            "install qt6-wayland"
        exit 1
    fi
    echo "skipped: Qt's wayland platform plugin not found (Debian: apt install qt6-wayland)"
    exit 77
fi

scratch="$(mktemp -d)"
weston_pid=""
finish() {
    [ -n "$weston_pid" ] && kill "$weston_pid" 2> /dev/null && wait "$weston_pid"
    rm -rf "$scratch"
}
trap finish EXIT
export XDG_RUNTIME_DIR="$scratch"
chmod 700 "$scratch"

# weston runs its autolaunch program once it is up; that program, or weston's end, writes the line
# that the test waits for.
mkfifo "$scratch/compositor"
exec 3<> "$scratch/compositor"
printf '#!/bin/sh\necho ready > "$DATEWELL_COMPOSITOR_READY"\n' > "$scratch/ready"
chmod +x "$scratch/ready"
printf '[autolaunch]\npath=%s\n' "$scratch/ready" > "$scratch/weston.ini"
(
    DATEWELL_COMPOSITOR_READY="$scratch/compositor" "$weston" --backend=headless-backend.so \
        --config="$scratch/weston.ini" --socket=datewell-test --idle-time=0 \
        > "$scratch/weston.log" 2>&1 &
    weston_pid=$!
    trap 'kill "$weston_pid"; wait "$weston_pid"; exit' TERM
    wait "$weston_pid"
    echo "weston ended with status $?" >&3
) &
weston_pid=$!
read -r -u 3 compositor
[ "$compositor" = ready ] || { echo "$compositor:"; cat "$scratch/weston.log"; exit 1; }

# The requests are logged as they are sent. The window's title and app id come with its toplevel,
# before its first buffer is attached: the log is read until that attach, or the program's end.
# An object is logged as wl_surface@16 by libwayland 1.21 (Debian 12), as wl_surface#16 by 1.26
# (testing).
: > "$scratch/datewell.err"
env -u DISPLAY WAYLAND_DISPLAY=datewell-test QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client \
    "$program" > /dev/null 2>> "$scratch/datewell.err" &
pid=$!
echo "waiting for the window's first buffer, or the program's end"
tail -n +1 -f --pid="$pid" "$scratch/datewell.err" \
    | grep -q -m 1 -e '-> wl_surface[@#][0-9]*\.attach(wl_buffer'
kill "$pid" 2> /dev/null
wait "$pid" 2> /dev/null

failed=0
grep -qF "set_app_id(\"$app_id\")" "$scratch/datewell.err" || failed=1
grep -qF 'set_title("Datewell")' "$scratch/datewell.err" || failed=1
if [ "$failed" -ne 0 ]; then
    echo "no toplevel with app id $app_id and title Datewell; the program's requests:"
    grep -E 'xdg_toplevel|^[^[]' "$scratch/datewell.err" | head -40
    exit 1
fi
echo "app id $app_id, title Datewell"
