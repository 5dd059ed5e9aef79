#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Datewell developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The built program as a user starts it. On the offscreen platform, chosen with Qt's own -platform
# option, it shows its window and keeps running, with an ordinary start-up warning passed on. On a
# display of its own (xvfb-run starts it) with a window manager it maps a visible window titled
# "Datewell"; three dates typed and Calculate pressed from the keyboard show the figures for the
# LOCAL date, read at each press: the clock, set by libfaketime, shows 2026-12-15 09:00 UTC at the
# first press, which is 23:00 on 15 December in TZ=KIR-14, the eve of the birthday in the sample,
# and 11:00 UTC at the second, which is already 16 December there, the birthday. The figures are
# read back as a user copies them: Ctrl+C right after Calculate.
# Its window's class is the one its menu entry gives as StartupWMClass, by which a desktop ties the
# window to the entry (its name and icon in a task bar).
# Closed by the window manager, the program ends with status 0. That X11 run is traced with strace
# (but in a sanitizer build): it must create no socket but a local (AF_UNIX) one, so it opens no
# network connection.
# Usage: xvfb-run -a end_to_end_test.sh PROGRAM LIBFAKETIME OPENBOX WMCTRL STRACE DESKTOP_ENTRY
set -u
program=$1
libfaketime=$2
openbox=$3
wmctrl=$4
strace=$5
desktop_entry=$6
scratch="$(mktemp -d)"
pids=()
# Only in this shell, not in a subshell that has the trap too (the window manager's, ended).
finish() {
    [ "$BASHPID" = $$ ] || return
    for pid in "${pids[@]}"; do kill "$pid" 2> /dev/null; done
    wait 2> /dev/null
    rm -rf "$scratch"
}
trap finish EXIT
failed=0
fail() { echo "$*"; failed=1; }
export XDG_RUNTIME_DIR="$scratch/runtime" # Qt warns on stderr when it is not set
mkdir -m 700 "$XDG_RUNTIME_DIR"
# Fontconfig's and Qt's caches go here too, so that the test runs where HOME is not writable.
export HOME="$scratch/home" XDG_CACHE_HOME="$scratch/cache"
mkdir "$HOME" "$XDG_CACHE_HOME"
# No session bus, neither the developer's nor one that libdbus would start for the display (with
# dbus-x11 installed), whose daemon strace would follow and wait for.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$scratch/no-session-bus"

# Each wait ends on its event, or on the end of the process that would bring it; only CTest's
# timeout bounds a wait for the machine, and the line before it names what it waits for.
waiting() { echo "waiting for $*"; }
# written PID FILE GREP_ARGUMENTS...: true once a line of FILE matches (grep -m 1 GREP_ARGUMENTS),
# false once process PID has ended without one. FILE must exist.
written() {
    local pid=$1 file=$2
    shift 2
    tail -n +1 -f --pid="$pid" "$file" | grep -q -m 1 "$@"
}
# awaited PID CHILD: waits for CHILD, a process of this shell's, to end, and returns its status;
# should process PID end first, CHILD is ended then. The watcher is then killed outright: ended
# while it is still a copy of this shell, it would run this shell's clean-up and write to stderr.
awaited() {
    { tail --pid="$1" -f /dev/null; kill "$2"; } > /dev/null 2>&1 &
    local watcher=$!
    wait "$2" 2> /dev/null # bash may have reaped it already, and says so
    local status=$?
    kill -KILL "$watcher" 2> /dev/null
    wait "$watcher" 2> /dev/null # which would otherwise say on stderr that it was killed
    return "$status"
}
# while_running PID COMMAND...: COMMAND's status; COMMAND is ended should process PID end first.
while_running() {
    local pid=$1
    shift
    "$@" &
    awaited "$pid" $!
}

# offscreen NAME ARGUMENTS...: starts the program on the offscreen platform, which must then show
# its window (that plugin says so with a notice for every window with a layout) and still be
# running. Its stderr is left in $scratch/NAME.err, less the notice and Qt's notices about the
# environment (a bare login's C locale).
offscreen() {
    local name=$1
    shift
    : > "$scratch/$name.all"
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" -platform offscreen "$@" \
        > /dev/null 2>> "$scratch/$name.all" &
    local pid=$!
    local notice='This plugin does not support propagateSizeHints()'
    waiting "$name: the offscreen window, or the program's end"
    written "$pid" "$scratch/$name.all" -xF "$notice" || fail "$name: no window shown"
    if kill -0 "$pid" 2> /dev/null; then
        kill "$pid"
        wait "$pid" 2> /dev/null
    else
        wait "$pid"
        fail "$name: ended with status $?: $(cat "$scratch/$name.all")"
    fi
    grep -vxF "$notice" "$scratch/$name.all" > "$scratch/$name.notices"
    "$(dirname "$0")/without_qt_environment_notices" "$scratch/$name.notices" > "$scratch/$name.err"
}
offscreen plain
[ ! -s "$scratch/plain.err" ] || fail "offscreen: stderr: $(cat "$scratch/plain.err")"
# An ordinary warning while Qt starts is passed on, and the program goes on.
offscreen warned -style nosuchstyle
grep -q "invalid style override 'nosuchstyle'" "$scratch/warned.err" \
    || fail "the start-up warning was not passed on: $(cat "$scratch/warned.err")"

[ -n "${DISPLAY:-}" ] || { echo "no display: run it under xvfb-run -a"; exit 1; }
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
export XDG_SESSION_TYPE=x11
# The window manager says itself when it manages windows: openbox runs its --startup command then,
# not before (a window mapped earlier is not given the focus). Whenever openbox ends, a line says so
# through the same pipe; once the run is under way, that line stops the run.
# An empty configuration of openbox's own form: given none that parses, openbox would put up a
# window of its own, saying so, just as the program's window comes.
mkfifo "$scratch/wm"
exec 3<> "$scratch/wm"
echo '<openbox_config xmlns="http://openbox.org/3.4/rc"/>' > "$scratch/openbox.xml"
(
    DATEWELL_WM_READY="$scratch/wm" HOME="$scratch" "$openbox" --sm-disable \
        --config-file "$scratch/openbox.xml" \
        --startup "sh -c 'echo ready > \"\$DATEWELL_WM_READY\"'" > "$scratch/openbox.log" 2>&1 &
    wm=$!
    trap 'kill "$wm"; exit' TERM
    wait "$wm"
    echo "openbox ended with status $?" >&3
) &
pids+=($!)
waiting "openbox to be ready, or its end"
read -r -u 3 wm_state
[ "$wm_state" = ready ] \
    || { echo "no window manager: $wm_state"; cat "$scratch/openbox.log"; exit 1; }
trap 'cat "$scratch/openbox.log"; exit 1' USR1
{ read -r -u 3 wm_state && echo "the window manager went away during the run: $wm_state" &&
    kill -USR1 $$; } &
pids+=($!)

# 1797325200 is 2026-12-15 09:00:00 UTC; given as seconds, so that no time zone reads it. Read
# from a file on every look at the clock, so that the clock can be set forward between presses.
clock="$scratch/clock"
# set_clock @SECONDS: by renaming a whole file into place, since libfaketime ends the program when
# it reads the file between the truncation and the write that a plain redirection makes.
set_clock() {
    echo "$1" > "$clock.new" && mv "$clock.new" "$clock"
}
set_clock @1797325200
# LeakSanitizer cannot work under ptrace: a sanitizer build is checked for leaks here instead of
# for sockets, which the other builds check.
# -I1: strace may be ended like any process, as the clean-up does when the test fails.
trace=("$strace" -I1 -f -qq -e trace=socket -e signal=none -o "$scratch/sockets")
if ldd "$program" | grep -q libasan; then
    trace=()
fi
# ASan would refuse to start behind a preloaded library.
ASAN_OPTIONS="${ASAN_OPTIONS:-}:verify_asan_link_order=0" \
    TZ=KIR-14 LD_PRELOAD="$libfaketime" FAKETIME_FMT=%s FAKETIME_TIMESTAMP_FILE="$clock" \
    FAKETIME_NO_CACHE=1 \
    "${trace[@]}" "$program" > /dev/null 2> "$scratch/x11.all" &
app=$!
pids+=("$app")
waiting "a visible window titled Datewell, or the program's end"
window=$(while_running "$app" xdotool search --sync --onlyvisible --name '^Datewell$' | head -n 1)
[ -n "$window" ] || { echo "no visible window titled Datewell mapped"; cat "$scratch/x11.all"; exit 1; }
xwininfo -id "$window" | grep -q 'Map State: IsViewable' || fail "the window is not viewable"
# WM_CLASS(STRING) = "instance", "class"
wm_class=$(xprop -id "$window" WM_CLASS)
startup_wm_class=$(sed -n 's/^StartupWMClass *= *//p' "$desktop_entry")
[[ $wm_class == *", \"$startup_wm_class\"" ]] \
    || fail "the menu entry's StartupWMClass=$startup_wm_class is not the window's class: $wm_class"
# The program itself, which strace (its parent) would leave running when ended.
pids+=("$(xdotool getwindowpid "$window")")

# The clipboard holds "nothing", from an xclip of the test's own, which ends once another client
# takes the clipboard: the program, with the outcome, at Ctrl+C. $holder is that xclip; it holds
# the clipboard once it says it waits for the first request.
hold_clipboard() {
    : > "$scratch/holder"
    echo nothing | xclip -selection clipboard -quiet > /dev/null 2>> "$scratch/holder" &
    holder=$!
    pids+=("$holder")
    written "$holder" "$scratch/holder" -F 'request number 1' \
        || fail "xclip could not hold the clipboard"
}
hold_clipboard

waiting "the focus on the window"
xdotool windowfocus --sync "$window"
for date in 2019-03-14 2023-09-01 2004-12-16; do
    xdotool type --delay 20 "$date"
    xdotool key Tab
done
xdotool key space # on Calculate; the outcome then has the focus
# copy: Ctrl+C on the focused output line, with nothing selected, copies the whole outcome, which
# the clipboard then holds, in $outcome.
copy() {
    xdotool key ctrl+c
    waiting "the program to take the clipboard, or its end"
    awaited "$app" "$holder"
    outcome=$(xclip -o -selection clipboard)
}
copy
# On the eve of the birthday; a day late it would already be 18.
[ "$outcome" = $'Time Pending: 1632 days\nCSPA Age: 17' ] || fail "copied outcome: '$outcome'"
eve=$outcome

# Two hours on, past midnight: the birthday. Calculate again, back from the result line.
set_clock @1797332400
hold_clipboard
xdotool key shift+Tab shift+Tab shift+Tab space
copy
# On the UTC date, still 15 December, or with the date read once, it would still be 17.
[ "$outcome" = $'Time Pending: 1632 days\nCSPA Age: 18' ] \
    || fail "copied outcome past midnight: '$outcome'"

# Closed as a window manager closes a window: it asks the program (WM_DELETE_WINDOW).
"$wmctrl" -c Datewell
waiting "the program to end, closed by the window manager"
wait "$app"
status=$?
[ "$status" -eq 0 ] || fail "closed by the window manager, the program ended with status $status"
"$(dirname "$0")/without_qt_environment_notices" "$scratch/x11.all" > "$scratch/x11.err"
[ ! -s "$scratch/x11.err" ] || fail "on X11: stderr: $(cat "$scratch/x11.err")"
sockets="not traced (sanitizer build)"
if [ ${#trace[@]} -gt 0 ]; then
    # The connection to the X server shows that the trace saw the program's sockets.
    grep -q ' socket(AF_UNIX, ' "$scratch/sockets" \
        || fail "strace saw no local socket: $(cat "$scratch/sockets")"
    ! grep ' socket(' "$scratch/sockets" | grep -v ' socket(AF_UNIX, ' > "$scratch/network" \
        || fail "sockets other than AF_UNIX created: $(cat "$scratch/network")"
    sockets="only AF_UNIX sockets"
fi
[ "$failed" -eq 0 ] && echo "offscreen: window shown, quietly and with a warning passed on; X11: '${eve//$'\n'/ / }', then '${outcome//$'\n'/ / }', closed with status 0; $sockets"
exit "$failed"
