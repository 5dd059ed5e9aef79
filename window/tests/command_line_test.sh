#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Datewell developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The built program's command line: --help and --version answer on stdout and exit 0 with no
# display at all; Qt takes its own options; whatever Qt leaves is refused in one line with exit 2
# before any window is shown.
set -u
program=$1
version=$2
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failed=0
fail() { echo "$*"; failed=1; }
export XDG_RUNTIME_DIR="$scratch" # Qt warns on stderr when it is not set
# run PLATFORM ARGUMENTS...: with no display at all, or on the offscreen platform.
run() {
    local platform=$1
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ${platform:+QT_QPA_PLATFORM=$platform} \
        timeout 10 "$program" "$@" > "$scratch/out" 2> "$scratch/err"
}

for option in --version -style=Fusion; do
    run "" "$option" --version
    [ $? -eq 0 ] && [ "$(cat "$scratch/out")" = "datewell $version" ] && [ ! -s "$scratch/err" ] \
        || fail "$option --version: $(cat "$scratch/out" "$scratch/err")"
done

for option in --help -h; do
    run "" "$option"
    [ $? -eq 0 ] && head -n 1 "$scratch/out" | grep -q '^Usage: datewell ' \
        && grep -q -- '--version' "$scratch/out" && grep -qF '(2024-3-5)' "$scratch/out" \
        && [ ! -s "$scratch/err" ] || fail "$option: $(cat "$scratch/out" "$scratch/err")"
done

# Each is refused whatever Qt options stand around it; Qt's own are taken, so the one named is ours.
for arguments in "--frobnicate" "-reverse --frobnicate -style Fusion" "-- -reverse" "extra.txt" \
    "-stylesheet"; do
    # shellcheck disable=SC2086 # the arguments are words on purpose
    run offscreen $arguments
    status=$?
    leftover=$(tr ' ' '\n' <<< "$arguments" | grep -vxE -- '-reverse|-style|Fusion' | head -n 1)
    [ "$status" -eq 2 ] && [ ! -s "$scratch/out" ] \
        && [ "$(grep -c . "$scratch/err")" -eq 1 ] \
        && grep -qxF "datewell: unknown argument '$leftover' (see 'datewell --help')" "$scratch/err" \
        || fail "$arguments: exit $status, stderr: $(cat "$scratch/err")"
done

exit "$failed"
