#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Datewell developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The built program's command line: --help and --version answer on stdout and exit 0 with no
# display at all, whatever other arguments stand beside them (the first of the two wins); Qt takes
# its own options; whatever Qt leaves is refused in one line with exit 2 before any window is shown.
set -u
program=$1
version=$2
help="$(dirname "$0")/help.txt"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failed=0
fail() { echo "$*"; failed=1; }
export XDG_RUNTIME_DIR="$scratch" # Qt warns on stderr when it is not set
# started PLATFORM COMMAND...: runs COMMAND, which starts the program, with no display at all or on
# the offscreen platform, until it ends; on the offscreen platform, also until it shows a window
# (which the platform says with a notice on stderr), which none of these runs may: it is then ended.
# Its exit status is returned, its stderr left in $scratch/err, less Qt's notices about the
# environment (a bare login's C locale).
started() {
    local platform=$1
    shift
    : > "$scratch/all"
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ${platform:+QT_QPA_PLATFORM=$platform} \
        "$@" > "$scratch/out" 2>> "$scratch/all" &
    local pid=$!
    if [ -n "$platform" ] && tail -n +1 -f --pid="$pid" "$scratch/all" \
        | grep -q -m 1 -xF 'This plugin does not support propagateSizeHints()'; then
        kill "$pid"
    fi
    wait "$pid"
    local status=$?
    "$(dirname "$0")/without_qt_environment_notices" "$scratch/all" > "$scratch/err"
    return "$status"
}
# run PLATFORM ARGUMENTS...: the program, started as above with ARGUMENTS.
run() {
    local platform=$1
    shift
    started "$platform" "$program" "$@"
}

for arguments in --version "-style=Fusion --version" "extra.txt --version" \
    "--frobnicate --version" "--version --help"; do
    # shellcheck disable=SC2086 # the arguments are words on purpose
    run "" $arguments
    status=$?
    [ "$status" -eq 0 ] && printf 'datewell %s\n' "$version" | cmp -s - "$scratch/out" \
        && [ ! -s "$scratch/err" ] || fail "$arguments: exit $status: $(cat -A "$scratch/out" "$scratch/err")"
done

# The whole help, word for word as help.txt has it: its usage, the date forms, the options and the
# exit status it states are the program's own words, and the manual page states the same.
for arguments in --help -h "extra.txt --help" "--frobnicate -h" "--help --version"; do
    # shellcheck disable=SC2086 # the arguments are words on purpose
    run "" $arguments
    status=$?
    [ "$status" -eq 0 ] && [ ! -s "$scratch/err" ] && cmp -s "$help" "$scratch/out" \
        || fail "$arguments: exit $status: $(diff "$help" "$scratch/out"; cat -A "$scratch/err")"
done

# Each is refused whatever Qt options stand around it; Qt's own are taken, so the one named is ours.
# --hostname and --verbose begin as --help and --version do, and --versions and --helps are them
# with more after; with two unknown, the first is named.
for arguments in "--frobnicate" "-reverse --frobnicate -style Fusion" "-- -reverse" "extra.txt" \
    "-stylesheet" "--hostname" "--verbose" "--versions" "--helps" "--help=all" \
    "--frobnicate extra.txt" "-h2"; do
    # shellcheck disable=SC2086 # the arguments are words on purpose
    run offscreen $arguments
    status=$?
    leftover=$(tr ' ' '\n' <<< "$arguments" | grep -vxE -- '-reverse|-style|Fusion' | head -n 1)
    [ "$status" -eq 2 ] && [ ! -s "$scratch/out" ] \
        && [ "$(grep -c . "$scratch/err")" -eq 1 ] \
        && grep -qxF "datewell: unknown argument '$leftover' (see 'datewell --help')" "$scratch/err" \
        || fail "$arguments: exit $status, stderr: $(cat "$scratch/err")"
done

# Echoed as typed, in a UTF-8 locale, and with the spaces it was quoted with.
for argument in 日本 ü ' --frobnicate '; do
    LC_ALL=C.UTF-8 run offscreen "$argument"
    status=$?
    [ "$status" -eq 2 ] \
        && [ "$(cat "$scratch/err")" = "datewell: unknown argument '$argument' (see 'datewell --help')" ] \
        || fail "$argument: exit $status, stderr: $(cat -A "$scratch/err")"
done

# The program's own name is no option, whatever it is started as.
# shellcheck disable=SC2016 # expanded by the inner shell
started offscreen bash -c 'exec -a --version "$0" "$@"' "$program" --frobnicate
status=$?
[ "$status" -eq 2 ] && [ ! -s "$scratch/out" ] \
    && grep -qxF "datewell: unknown argument '--frobnicate' (see 'datewell --help')" "$scratch/err" \
    || fail "started as --version: exit $status: $(cat "$scratch/out" "$scratch/err")"

exit "$failed"
