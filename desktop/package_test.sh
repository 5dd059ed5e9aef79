#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Datewell developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from this build folder into a scratch folder and checks its name, its
# contents, that its dependencies were computed and are true, that the packaged (stripped) program
# is still hardened and carries no RUNPATH, .comment section or build path, and that lintian finds no error or
# warning in it.
# Usage: package_test.sh BUILD_DIR APP_ID VERSION HARDENING_CHECK [ITS OPTIONS...]
set -euo pipefail
build_dir="$1"
app_id="$2"
version="$3"
hardening_check=("${@:4}")
source_dir="$(cd "$(dirname "$0")/.." && pwd)"

out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
fail() { echo "package_test: $*" >&2; exit 1; }

(cd "$build_dir" && cpack -G DEB -B "$out" > "$out/cpack.log") || { cat "$out/cpack.log"; exit 1; }
debs=("$out"/datewell_"${version}"_*.deb)
[ -f "${debs[0]}" ] || fail "no datewell_${version}_<arch>.deb; made: $(ls "$out")"
deb="${debs[0]}"

depends="$(dpkg-deb -f "$deb" Depends)"
for package in libqt6widgets6 libqt6gui6 libqt6core6 libc6; do
    grep -Eq "(^|, )$package( |,|$)" <<< "$depends" || fail "Depends lacks $package: $depends"
done
# qt6-qpa-plugins holds only the VNC plugin; the X11 one comes with libqt6gui6.
! grep -q qt6-qpa-plugins <<< "$depends" || fail "Depends names qt6-qpa-plugins: $depends"
[ "$(dpkg-deb -f "$deb" Recommends)" = qt6-wayland ] || fail "Recommends is not qt6-wayland"

dpkg-deb -x "$deb" "$out/root"
"$source_dir/desktop/check_layout.sh" "$out/root" "$app_id" deb
binary="$out/root/usr/bin/datewell"
"${hardening_check[@]}" "$binary"
! readelf -d -W "$binary" | grep -Eq 'RPATH|RUNPATH' || fail "the program has a RUNPATH"
! readelf -S -W "$binary" | grep -q ' \.comment ' || fail "the program has a .comment section"
# Nor the folders it was built in, which would make two checkouts build different bytes.
! strings -a "$binary" | grep -F -e "$source_dir" -e "$(cd "$build_dir" && pwd)" \
    || fail "the program holds a build path"

# Informational and pedantic tags are reported but do not fail the test.
lintian_output="$(lintian --pedantic --info "$deb" 2>&1 | grep -v 'running with root privileges')" || true
echo "$lintian_output"
! grep -Eq '^[EW]: ' <<< "$lintian_output" || fail "lintian reports errors or warnings"
echo "$(basename "$deb"): $(stat -c %s "$deb") bytes; Depends: $depends"
