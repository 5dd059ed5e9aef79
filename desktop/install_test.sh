#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Datewell developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch folder and checks that the program, its desktop entry, icon
# and metainfo land where a desktop looks for them, all under the one application id.
set -euo pipefail
build_dir="$1"
app_id="$2"

stage="$(mktemp -d)"
trap 'rm -rf "$stage"' EXIT
cmake --install "$build_dir" --prefix "$stage/usr" > /dev/null

fail() { echo "install_test: $*" >&2; exit 1; }
desktop="$stage/usr/share/applications/$app_id.desktop"
icon="$stage/usr/share/icons/hicolor/scalable/apps/$app_id.svg"
metainfo="$stage/usr/share/metainfo/$app_id.metainfo.xml"

[ -x "$stage/usr/bin/datewell" ] || fail "no executable usr/bin/datewell"
for file in "$desktop" "$icon" "$metainfo"; do
    [ -s "$file" ] || fail "missing ${file#"$stage"/}"
done

exec_line="$(sed -n 's/^Exec=//p' "$desktop")"
[ -x "$stage/usr/bin/${exec_line%% *}" ] || fail "Exec=$exec_line is not the installed program"
[ "$(sed -n 's/^Icon=//p' "$desktop")" = "$app_id" ] || fail "Icon= is not $app_id"
grep -q "<id>$app_id</id>" "$metainfo" || fail "metainfo id is not $app_id"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" \
    || fail "metainfo does not launch $app_id.desktop"
grep -q '<svg' "$icon" || fail "the icon is not an SVG"
echo "installed: $(cd "$stage" && find . -type f | sort | tr '\n' ' ')"
