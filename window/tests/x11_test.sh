#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Datewell developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the window tests on Qt's X11 platform, under a private Xvfb: there, unlike on the offscreen
# platform, the middle button pastes the selection. No window manager runs: each test asks for its
# window to be made active, which Qt then does itself, so no manager's start can race the window.
# Usage: x11_test.sh XVFB_RUN TESTS [TEST FUNCTION...]
set -u
xvfb_run=$1
shift
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export XDG_RUNTIME_DIR="$scratch" # Qt warns when it is not set
# Fontconfig's and Qt's caches, where HOME may not be writable; and no session bus to talk to.
export HOME="$scratch" XDG_CACHE_HOME="$scratch/cache"
export DBUS_SESSION_BUS_ADDRESS="unix:path=$scratch/no-session-bus"

"$xvfb_run" -a -s "-nolisten tcp -nolisten local" env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$@"
