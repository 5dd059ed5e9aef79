#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Datewell developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The source release, made as the README says (git archive), unpacked in another folder and built
# there with the release preset, the same compiler and flags, another umask and time zone, and no
# git, must give the same .deb bytes as this checkout's build. Both are packaged with no
# SOURCE_DATE_EPOCH given, so the unpacked tree's date is the one git archive recorded. Every entry
# must carry that one time stamp, and no folder may be group- or world-writable.
# Usage: reproducible_test.sh BUILD_DIR VERSION GIT
set -euo pipefail
build_dir="$(cd "$1" && pwd)"
version="$2"
git="$3"
source_dir="$(cd "$(dirname "$0")/.." && pwd)"

out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
fail() { echo "reproducible_test: $*" >&2; exit 1; }

# The source release holds the last commit; edits not yet committed would differ from it.
if [ -n "$("$git" -C "$source_dir" status --porcelain --untracked-files=no)" ]; then
    echo "skipped: uncommitted changes to tracked files, which a source release leaves out"
    exit 0
fi

(cd "$build_dir" && umask 022 && TZ=UTC0 env -u SOURCE_DATE_EPOCH cpack -G DEB -B "$out/checkout" \
    > "$out/checkout.log" 2>&1) || { cat "$out/checkout.log"; exit 1; }

tarball="$out/datewell-$version.tar.gz"
(cd "$source_dir" && "$git" archive --prefix="datewell-$version/" -o "$tarball" HEAD)
mkdir "$out/elsewhere"
tar -xzf "$tarball" -C "$out/elsewhere"
tree="$out/elsewhere/datewell-$version"
[ ! -e "$tree/.git" ] || fail "the source release holds .git"

cached() { sed -n "s/^$1:[A-Z]*=//p" "$build_dir/CMakeCache.txt"; }
start=$EPOCHSECONDS
(
    cd "$tree"
    umask 002
    export TZ=KIR-14 # UTC+14, as Kiritimati
    unset SOURCE_DATE_EPOCH
    # The tests leave the program as it is; building them would double the time.
    cmake --preset release -DBUILD_TESTING=OFF -DCMAKE_CXX_COMPILER="$(cached CMAKE_CXX_COMPILER)" \
        -DCMAKE_CXX_FLAGS="$(cached CMAKE_CXX_FLAGS)" \
        -DCMAKE_EXE_LINKER_FLAGS="$(cached CMAKE_EXE_LINKER_FLAGS)"
    cmake --build --preset release
    cd build/release
    cpack -G DEB -B "$out/release"
) > "$out/elsewhere.log" 2>&1 \
    || { tail -n 40 "$out/elsewhere.log"; fail "the source release did not build"; }

checkout=("$out"/checkout/*.deb)
release=("$out"/release/*.deb)
[ -f "${release[0]}" ] || fail "no .deb from the source release: $(ls "$out/release")"
if ! cmp "${checkout[0]}" "${release[0]}"; then
    if command -v diffoscope > /dev/null; then
        diffoscope "${checkout[0]}" "${release[0]}" || true
    fi
    fail "the .deb built from the source release differs from the checkout's"
fi

listing="$(dpkg-deb --fsys-tarfile "${release[0]}" | tar --list --verbose --full-time)"
stamps="$(awk '{ print $4, $5 }' <<< "$listing" | sort -u)"
[ "$(wc -l <<< "$stamps")" -eq 1 ] || fail "more than one time stamp: $stamps"
! grep -E '^d....(w|...w)' <<< "$listing" || fail "writable folders under umask 002"
echo "$(basename "${release[0]}"): $(sha256sum < "${release[0]}" | cut -d' ' -f1)" \
    "from the checkout and from the source release (built in $((EPOCHSECONDS - start)) s);" \
    "all entries $stamps"
