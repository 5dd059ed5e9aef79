#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Datewell developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Datewell's start-up cost against the toolkit's floor (floor.cpp), on a display of its own with no
# window manager. For each it prints the instructions that callgrind counts
# from its start to its window's map, the same on a busy machine as on an idle one, and its private
# memory once settled; it fails when Datewell's instructions exceed the floor's by more than 3 %.
# Usage: startup_test.sh DATEWELL FLOOR ANSWER_PING VALGRIND XDOTOOL XVFB
set -euo pipefail
shopt -s inherit_errexit
datewell=$1
floor=$2
answer_ping=$3
valgrind=$4
xdotool=$5
xvfb=$6
scratch="$(mktemp -d)"
trap 'kill $(jobs -p) 2> /dev/null; wait; rm -rf "$scratch"' EXIT
# The display: Xvfb picks a free number and writes it once it takes connections.
mkfifo "$scratch/display"
"$xvfb" -displayfd 3 -nolisten tcp -nolisten local -screen 0 1280x800x24 3> "$scratch/display" &
read -r display < "$scratch/display"
export DISPLAY=":$display"
export XDG_RUNTIME_DIR="$scratch/runtime" # Qt warns when it is not set
mkdir -m 700 "$XDG_RUNTIME_DIR"
# Fontconfig's cache is a fresh one of this run's alone, filled by a first, uncounted start: the
# system's, which root writes to, can be out of date or being rewritten, and a rescan of the fonts
# costs ten times the start itself. Nor does a developer's session bus or home take part.
export HOME="$scratch/home" FONTCONFIG_FILE="$scratch/fonts.conf"
export DBUS_SESSION_BUS_ADDRESS="unix:path=$scratch/no-session-bus"
mkdir "$HOME"
cat > "$FONTCONFIG_FILE" << END
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts</dir>
  <dir>/usr/local/share/fonts</dir>
  <cachedir>$scratch/fontconfig</cachedir>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
</fontconfig>
END

# window PID: prints the id of the window that the program PID maps, once it is mapped; fails if the
# program ends first.
window() {
    "$xdotool" search --sync --onlyvisible --pid "$1" > "$scratch/window" &
    local search=$! ended
    if ! wait -n -p ended "$1" "$search" || [ "$ended" = "$1" ]; then
        echo "process $1 mapped no window: it ended first, or xdotool failed" >&2
        return 1
    fi
    head -n 1 "$scratch/window"
}

stop() {
    kill "$1"
    wait "$1" || true
}

# instructions PROGRAM: callgrind's count from the start to the first map of a window; callgrind
# writes it out before the map is asked for.
instructions() {
    local out="$scratch/callgrind.out" pid
    "$valgrind" --tool=callgrind --dump-before=xcb_map_window --callgrind-out-file="$out" "$1" \
        2> "$scratch/valgrind.log" &
    pid=$!
    window "$pid" > /dev/null || { cat "$scratch/valgrind.log" >&2; return 1; }
    stop "$pid"
    awk '/^totals:/ { print $2 }' "$out.1"
    rm -f "$out" "$out".*
}

# private_kib PROGRAM: its private memory in KiB, written (heap, stacks, relocated data) and clean
# (file pages no other program maps), once settled: its window mapped, and then the same after a
# further round trip through its event loop as before it.
private_kib() {
    local pid window last now
    "$1" &
    pid=$!
    window=$(window "$pid")
    while :; do
        "$answer_ping" "$window"
        now=$(awk '/^Private_Dirty:/ { dirty = $2 } /^Private_Clean:/ { clean = $2 }
            END { print dirty, clean }' "/proc/$pid/smaps_rollup")
        [ "$now" != "${last:-}" ] || break
        last=$now
    done
    echo "$now"
    stop "$pid"
}

"$floor" &
first=$!
window "$first" > /dev/null
stop "$first"
floor_instructions=$(instructions "$floor")
datewell_instructions=$(instructions "$datewell")
# Another copy of the floor runs beside them, so that the toolkit's pages are shared and a
# program's private memory is its own; a copy, so that the floor shares none of its own pages.
cp "$floor" "$scratch/beside"
"$scratch/beside" &
window $! > /dev/null
floor_private=$(private_kib "$floor")
datewell_private=$(private_kib "$datewell")

read -r datewell_dirty datewell_clean <<< "$datewell_private"
read -r floor_dirty floor_clean <<< "$floor_private"
awk -v d="$datewell_instructions" -v f="$floor_instructions" -v dd="$datewell_dirty" \
    -v dc="$datewell_clean" -v fd="$floor_dirty" -v fc="$floor_clean" 'BEGIN {
    printf "instructions to the window mapped: Datewell %.2f M, floor %.2f M, ratio %.4f\n",
        d / 1e6, f / 1e6, d / f
    printf "private memory, settled, written + clean: Datewell %.2f + %.2f MiB, ", dd / 1024,
        dc / 1024
    printf "floor %.2f + %.2f MiB\n", fd / 1024, fc / 1024
    if (d > f * 1.03) {
        printf "Datewell runs %.1f %% more instructions than the floor to its window mapped, ",
            (d / f - 1) * 100
        print "more than the 3 % allowed"
        exit 1
    }
}'
