#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Datewell developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The built program's command line: --help and --version answer on stdout and exit 0 with no
# display, and an unknown option is refused in one line with exit 2 before any window is tried.
# (That Qt's own -platform option reaches Qt, end_to_end_test.sh shows.)
set -u
program=$1
version=$2
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failed=0
fail() { echo "$*"; failed=1; }
# With no display to reach, anything that tried to open a window would fail in its own way.
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$@" \
    > "$scratch/out" 2> "$scratch/err"; }

run --version
[ $? -eq 0 ] && [ "$(cat "$scratch/out")" = "datewell $version" ] && [ ! -s "$scratch/err" ] \
    || fail "--version: $(cat "$scratch/out" "$scratch/err")"

run --help
[ $? -eq 0 ] && head -n 1 "$scratch/out" | grep -q '^Usage: datewell ' \
    && grep -q -- '--version' "$scratch/out" && [ ! -s "$scratch/err" ] \
    || fail "--help: $(cat "$scratch/out" "$scratch/err")"

run --frobnicate
status=$?
[ "$status" -eq 2 ] && [ ! -s "$scratch/out" ] \
    && [ "$(tr -cd '\n' < "$scratch/err" | wc -c)" -eq 1 ] \
    && grep -q "^datewell: unknown option '--frobnicate' .*--help" "$scratch/err" \
    || fail "--frobnicate: exit $status, stderr: $(cat "$scratch/err")"

exit "$failed"
