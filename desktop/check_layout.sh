#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Datewell developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks an installed tree (a staged install or an unpacked package) for what a desktop and a
# user look for: the program, its desktop entry, icon, metainfo and manual page, all under the one
# application id and pointing at each other.
# Usage: check_layout.sh ROOT APP_ID   (ROOT holds usr/)
set -euo pipefail
root="$1"
app_id="$2"
fail() { echo "check_layout: $*" >&2; exit 1; }

usr="$root/usr"
desktop="$usr/share/applications/$app_id.desktop"
icon="$usr/share/icons/hicolor/scalable/apps/$app_id.svg"
metainfo="$usr/share/metainfo/$app_id.metainfo.xml"

[ -x "$usr/bin/datewell" ] || fail "no executable usr/bin/datewell"
for file in "$desktop" "$icon" "$metainfo" "$usr/share/man/man1/datewell.1.gz"; do
    [ -s "$file" ] || fail "missing ${file#"$root"/}"
done

# key NAME: the value of NAME in the entry's [Desktop Entry] group, read as a desktop reads it.
key() { sed -n "/^\[Desktop Entry\]/,/^\[/ s/^$1 *= *//p" "$desktop"; }
exec_line="$(key Exec)"
[ -x "$usr/bin/${exec_line%% *}" ] || fail "Exec=$exec_line is not the installed program"
[ "$(key Icon)" = "$app_id" ] || fail "Icon= is not $app_id"
# Keys a desktop acts on, which desktop-file-validate passes whatever their values. StartupWMClass
# is held against the running window's class, in the end-to-end run on X11.
[ "$(key Terminal)" = false ] \
    || fail "Terminal=$(key Terminal), not false (true opens a terminal beside the window)"
categories=";$(key Categories)"
[[ $categories == *";Utility;"* && $categories == *";Calculator;"* ]] \
    || fail "Categories=$(key Categories) does not list it under Utility, as a Calculator"
grep -q "<id>$app_id</id>" "$metainfo" || fail "metainfo id is not $app_id"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" \
    || fail "metainfo does not launch $app_id.desktop"
grep -q '<svg' "$icon" || fail "the icon is not an SVG"
gzip -t "$usr/share/man/man1/datewell.1.gz"
echo "layout: $(cd "$root" && find . -type f | sort | tr '\n' ' ')"
