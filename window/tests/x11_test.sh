#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Datewell developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the window tests on Qt's X11 platform, under a private Xvfb with a window manager (which
# makes the window active): there, unlike on the offscreen platform, the middle button pastes the
# selection.
# Usage: x11_test.sh XVFB_RUN OPENBOX WMCTRL TESTS [TEST FUNCTION...]
set -u
xvfb_run=$1
openbox=$2
wmctrl=$3
shift 3
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export XDG_RUNTIME_DIR="$scratch" # Qt warns when it is not set
# Fontconfig's and Qt's caches, where HOME may not be writable; and no session bus to talk to.
export HOME="$scratch" XDG_CACHE_HOME="$scratch/cache"
export DBUS_SESSION_BUS_ADDRESS="unix:path=$scratch/no-session-bus"

# shellcheck disable=SC2016 # expanded by the inner shell
"$xvfb_run" -a -s "-nolisten tcp -nolisten local" bash -c '
    "$0" --sm-disable 2> /dev/null &
    wm=$!
    for _ in $(seq 100); do
        "$1" -m > /dev/null 2>&1 && break
        sleep 0.1
    done
    shift
    env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$@"
    status=$?
    kill "$wm"
    exit "$status"' "$openbox" "$wmctrl" "$@"
