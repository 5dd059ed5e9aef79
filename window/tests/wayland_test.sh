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
    [ -n "$weston_pid" ] && kill "$weston_pid" && wait "$weston_pid"
    rm -rf "$scratch"
}
trap finish EXIT
export XDG_RUNTIME_DIR="$scratch"
chmod 700 "$scratch"

"$weston" --backend=headless-backend.so --socket=datewell-test --idle-time=0 \
    > "$scratch/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
    [ -S "$scratch/datewell-test" ] && break
    sleep 0.1
done
[ -S "$scratch/datewell-test" ] || { echo "weston did not start:"; cat "$scratch/weston.log"; exit 1; }

# The requests are logged as they are sent; the window is shown once both are there. An object is
# logged as xdg_toplevel@16 by libwayland 1.21 (Debian 12), as xdg_toplevel#16 by 1.26 (testing).
env -u DISPLAY WAYLAND_DISPLAY=datewell-test QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client \
    "$program" > /dev/null 2> "$scratch/datewell.err" &
pid=$!
for _ in $(seq 100); do
    grep -q 'xdg_toplevel[@#][0-9]*\.set_app_id(' "$scratch/datewell.err" && break
    kill -0 "$pid" 2> /dev/null || break
    sleep 0.1
done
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
