#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Datewell developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from this build folder into a scratch folder and checks its name, its
# contents, that its dependencies were computed and are true, that the packaged (stripped) program
# is still hardened and carries no RUNPATH, .comment section or build path, and that lintian finds no
# tag at all in it.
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
# The package names alone, one a line, alternatives included.
depended_on="$(sed 's/([^)]*)//g; s/[,|]/\n/g; s/ //g' <<< "$depends")"
dpkg-deb -x "$deb" "$out/root"
binary="$out/root/usr/bin/datewell"
# Every library the program links must be depended on, by the name of the package that holds it
# on this release (libqt6core6 on Debian 12, libqt6core6t64 on Debian 13).
multiarch="$(dpkg-architecture -qDEB_HOST_MULTIARCH)"
libraries="$(readelf -d -W "$binary" | sed -n 's/.*(NEEDED) *Shared library: \[\(.*\)\]/\1/p')"
grep -q '^libQt6Widgets\.so\.' <<< "$libraries" || fail "the program links no Qt Widgets: $libraries"
for library in $libraries; do
    package="$(dpkg-query -S "*/$multiarch/$library" | head -n 1 | cut -d: -f1)" ||
        fail "no installed package holds $library"
    grep -Fxq "$package" <<< "$depended_on" || fail "Depends lacks $package: $depends"
done
# qt6-qpa-plugins holds only the VNC plugin; the X11 one comes with libqt6gui6.
! grep -q qt6-qpa-plugins <<< "$depends" || fail "Depends names qt6-qpa-plugins: $depends"
[ "$(dpkg-deb -f "$deb" Recommends)" = qt6-wayland ] || fail "Recommends is not qt6-wayland"

"$source_dir/desktop/check_layout.sh" "$out/root" "$app_id" deb
"${hardening_check[@]}" "$binary"
! readelf -d -W "$binary" | grep -Eq 'RPATH|RUNPATH' || fail "the program has a RUNPATH"
! readelf -S -W "$binary" | grep -q ' \.comment ' || fail "the program has a .comment section"
# Nor the folders it was built in, which would make two checkouts build different bytes.
! strings -a "$binary" | grep -F -e "$source_dir" -e "$(cd "$build_dir" && pwd)" \
    || fail "the program holds a build path"

# Any tag at all fails: errors, warnings, and the informational, pedantic and experimental ones.
# lintian's own exit status says so; its output is not filtered, since its warning about running as
# root can share a line with a tag.
lintian --display-info --pedantic --display-experimental \
    --fail-on error,warning,info,pedantic,experimental "$deb" ||
    fail "lintian reports tags or failed (exit status $?)"
echo "$(basename "$deb"): $(stat -c %s "$deb") bytes; Depends: $depends"
