#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Datewell developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds an RPM from this build folder and checks its licence and summary, that it holds the
# installed layout, and that rpmlint finds nothing in it but the
# missing signature (a distribution signs its own packages).
set -euo pipefail
build_dir="$1"
app_id="$2"
version="$3"
source_dir="$(cd "$(dirname "$0")/.." && pwd)"

out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
fail() { echo "rpm_test: $*" >&2; exit 1; }

(cd "$build_dir" && cpack -G RPM -B "$out" > "$out/cpack.log") || { cat "$out/cpack.log"; exit 1; }
rpms=("$out"/datewell-"${version}"-*.rpm)
[ -f "${rpms[0]}" ] || fail "no datewell-${version}-*.rpm; made: $(ls "$out")"
rpm="${rpms[0]}"

license="$(rpm -qp --queryformat '%{LICENSE}' "$rpm")"
[ "$license" = GPL-3.0-or-later ] || fail "License: $license"
summary="$(rpm -qp --queryformat '%{SUMMARY}' "$rpm")"
desktop_comment="$(sed -n 's/^Comment=//p' "$build_dir/desktop/$app_id.desktop")"
[ "$summary" = "$desktop_comment" ] || fail "Summary '$summary' is not the desktop entry's '$desktop_comment'"

mkdir "$out/root"
(cd "$out/root" && rpm2cpio "$rpm" | cpio --extract --make-directories --quiet)
"$source_dir/desktop/check_layout.sh" "$out/root" "$app_id"

[ -f "$out/root/usr/share/man/man1/datewell.1.gz" ] || fail "no manual page for datewell"
rpmlint_output="$(rpmlint --config "$source_dir/desktop/rpmlint.toml" "$rpm" 2>&1)" || true
echo "$rpmlint_output"
! grep -E ': [EW]: ' <<< "$rpmlint_output" | grep -v ': E: no-signature$' \
    || fail "rpmlint reports more than the missing signature"
echo "$(basename "$rpm"): License: $license; Summary: $summary"
