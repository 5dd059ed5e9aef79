#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Datewell developers
# SPDX-License-Identifier: GPL-3.0-or-later
# When no platform can be started, Qt's own messages reach stderr as Qt writes them (its reasons,
# and with QT_DEBUG_PLUGINS its plugin search), and datewell ends with one line of its own and exit
# status 1 in place of Qt's closing paragraph, its abort and its core dump. Any other fatal message
# while Qt starts is written as Qt writes it, then comes the program's own line, and exit status 1;
# one once Qt has started is Qt's own to report.
set -u
program=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0

# expect SETTING... -- PATTERN...: starts datewell with no display but each SETTING (NAME=VALUE);
# its stderr must match each extended regular expression.
expect() {
    local settings=()
    while [ "$1" != -- ]; do
        settings+=("$1")
        shift
    done
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_SESSION_TYPE= "${settings[@]}" \
        "$program" 2> "$scratch/stderr" > /dev/null
    local status=$?
    local ok=1
    [ "$status" -eq 1 ] || ok=0
    [ "$(tail -n 1 "$scratch/stderr")" = \
        "datewell: cannot open a window (Qt started no platform plugin; its messages above say why)" ] \
        || ok=0
    # The line is ended, so that a shell's prompt starts on a line of its own.
    [ -z "$(tail -c 1 "$scratch/stderr")" ] || ok=0
    [ "$(grep -c '^datewell: ' "$scratch/stderr")" -eq 1 ] || ok=0
    ! grep -q 'Reinstalling the application' "$scratch/stderr" || ok=0
    for pattern in "$@"; do
        grep -qE -- "$pattern" "$scratch/stderr" || ok=0
    done
    if [ "$ok" -ne 1 ]; then
        printf '%s: exit status %s, stderr:\n' "${settings[*]:-no display}" "$status"
        cat "$scratch/stderr"
        failed=1
    fi
}

expect -- '^qt\.qpa\.xcb: could not connect to display'
expect DISPLAY=:4242 -- '^qt\.qpa\.xcb: could not connect to display :4242'
# Only Qt's closing message gives way: a warning that merely quotes its words is passed on.
expect "DISPLAY=:no Qt platform plugin could be initialized" \
    -- '^qt\.qpa\.xcb: could not connect to display :no Qt platform plugin could be initialized$'
expect QT_QPA_PLATFORM=nosuchplatform -- 'Could not find the Qt platform plugin "nosuchplatform"'
# Qt's plugin diagnostics come through whole: the factory's search, then the reason.
expect QT_DEBUG_PLUGINS=1 -- '^qt\.core\.plugin\.factoryloader: checking directory path' \
    '^qt\.qpa\.xcb: could not connect to display'
# A Wayland session: Qt tries Wayland, then X, and says what became of each.
expect XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=datewell-no-such-socket \
    -- '"wayland"' '^qt\.qpa\.xcb: could not connect to display'

# stop SETTING...: starts datewell with no display but each SETTING, its stdin not a terminal (which
# the linuxfb platform would take over), Qt's messages in a pattern of the user's own, and no core
# dump; in a UTF-8 locale with a private runtime folder, so that Qt says nothing of its
# environment. Its stderr is left in $scratch/stderr.
# (The shell's own note that it aborted goes nowhere.)
stop() {
    {
        (
            ulimit -c 0
            exec env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_SESSION_TYPE= \
                LC_ALL=C.UTF-8 XDG_RUNTIME_DIR="$scratch" \
                QT_MESSAGE_PATTERN='[%{type}] %{message}' "$@" \
                "$program" < /dev/null 2> "$scratch/stderr" > /dev/null
        )
    } 2> /dev/null
}
report() {
    printf '%s: exit status %s, stderr:\n' "$1" "$2"
    cat -A "$scratch/stderr"
    failed=1
}
stopped="datewell: cannot open a window (Qt stopped while starting; its message above says why)"

# Any other fatal message during start-up reaches stderr as Qt formats it, by the user's pattern,
# then the program's own line, ended, and exit status 1: here the offscreen platform's, which
# cannot find the configuration file it is given.
stop QT_QPA_PLATFORM="offscreen:configfile=$scratch/no-such.json"
status=$?
printf '[fatal] Could not find platform config file %s\n%s\n' "$scratch/no-such.json" "$stopped" \
    | cmp -s - "$scratch/stderr" && [ "$status" -eq 1 ] \
    || report "offscreen with no configuration file" "$status"

# And the eglfs platform's, which cannot open the DRM device its configuration names.
printf '{ "device": "%s/no-such-card" }\n' "$scratch" > "$scratch/kms.json"
stop QT_QPA_PLATFORM=eglfs QT_QPA_EGLFS_INTEGRATION=eglfs_kms \
    QT_QPA_EGLFS_KMS_CONFIG="$scratch/kms.json"
status=$?
if grep -q 'Could not find the Qt platform plugin "eglfs"' "$scratch/stderr"; then
    # Debian 12 ships that plugin with libqt6opengl6, which the program does not need.
    echo "eglfs with no DRM device: not tried, Qt has no eglfs plugin here"
elif [ "$status" -ne 1 ] || [ "$(grep -c '^datewell: ' "$scratch/stderr")" -ne 1 ] \
    || [ "$(tail -n 1 "$scratch/stderr")" != "$stopped" ] \
    || [ -n "$(tail -c 1 "$scratch/stderr")" ] \
    || ! tail -n 2 "$scratch/stderr" | head -n 1 | grep -q '^\[fatal\] .'; then
    report "eglfs with no DRM device" "$status"
fi

# Once Qt has started, a fatal message is Qt's to report as it does, with its abort (SIGABRT), and
# the program adds nothing: here linuxfb's, which starts on no framebuffer at all and stops when the
# window is made.
stop QT_QPA_PLATFORM="linuxfb:fb=$scratch/no-such-fb" QT_QPA_FB_DISABLE_INPUT=1
status=$?
[ "$status" -eq 134 ] && ! grep -q '^datewell: ' "$scratch/stderr" \
    && tail -n 1 "$scratch/stderr" | grep -q '^\[fatal\] .' \
    || report "linuxfb with no framebuffer" "$status"
exit "$failed"
