#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Datewell developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from this build folder twice, seconds apart, under different umasks
# and time zones, with no SOURCE_DATE_EPOCH given: the two must be the same bytes, every entry
# must carry the same time stamp and no folder may be group- or world-writable.
set -euo pipefail
build_dir="$1"

out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
fail() { echo "reproducible_test: $*" >&2; exit 1; }

pack() {
    mkdir "$out/$1"
    (cd "$build_dir" && env -u SOURCE_DATE_EPOCH cpack -G DEB -B "$out/$1" > "$out/$1.log") \
        || { cat "$out/$1.log"; exit 1; }
}
(umask 022 && TZ=UTC pack first)
sleep 2
(umask 002 && TZ=Pacific/Kiritimati pack second)

first=("$out"/first/*.deb)
second=("$out"/second/*.deb)
if ! cmp "${first[0]}" "${second[0]}"; then
    if command -v diffoscope > /dev/null; then
        diffoscope "${first[0]}" "${second[0]}" || true
    fi
    fail "two packagings differ"
fi

listing="$(dpkg-deb --fsys-tarfile "${second[0]}" | tar --list --verbose --full-time)"
stamps="$(awk '{ print $4, $5 }' <<< "$listing" | sort -u)"
[ "$(wc -l <<< "$stamps")" -eq 1 ] || fail "more than one time stamp: $stamps"
! grep -E '^d....(w|...w)' <<< "$listing" || fail "writable folders under umask 002"
echo "$(basename "${first[0]}"): $(sha256sum < "${first[0]}" | cut -d' ' -f1), all entries $stamps"
