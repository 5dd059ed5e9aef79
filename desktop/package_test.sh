#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Datewell developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from this build folder into a scratch folder and checks its name, its
# contents, that its dependencies were computed, and that the packaged (stripped) program is
# still hardened.
set -euo pipefail
build_dir="$1"
app_id="$2"
version="$3"
source_dir="$(cd "$(dirname "$0")/.." && pwd)"

out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
fail() { echo "package_test: $*" >&2; exit 1; }

(cd "$build_dir" && cpack -G DEB -B "$out" > "$out/cpack.log") || { cat "$out/cpack.log"; exit 1; }
deb="$out/datewell_${version}_amd64.deb"
[ -f "$deb" ] || fail "no $(basename "$deb"); made: $(ls "$out")"

contents="$(dpkg-deb -c "$deb")"
for path in usr/bin/datewell "usr/share/applications/$app_id.desktop" \
    "usr/share/icons/hicolor/scalable/apps/$app_id.svg" "usr/share/metainfo/$app_id.metainfo.xml"; do
    grep -q " ./$path\$" <<< "$contents" || fail "the package lacks /$path"
done

depends="$(dpkg-deb -f "$deb" Depends)"
for package in libqt6widgets6 libqt6gui6 libqt6core6 libc6 qt6-qpa-plugins; do
    grep -Eq "(^|, )$package( |,|$)" <<< "$depends" || fail "Depends lacks $package: $depends"
done

dpkg-deb -x "$deb" "$out/root"
"$source_dir/tools/check-hardening" "$out/root/usr/bin/datewell"
echo "$(basename "$deb"): $(stat -c %s "$deb") bytes; Depends: $depends"
