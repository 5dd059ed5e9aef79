#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Datewell developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The changelog and the AppStream release list tell the same story: the same versions with the
# same dates, newest first, and the newest is the version being built. Given Debian's changelog
# too (in a git checkout: the release tarball has no debian/), its newest entry packages that
# version, and the manual page is dated as the newest release.
# Usage: releases_test.sh CHANGELOG.md METAINFO VERSION [MANUAL [debian/changelog]]
set -euo pipefail
changelog="$1"
metainfo="$2"
version="$3"
manual="${4:-}"
debian_changelog="${5:-}"

from_changelog="$(sed -n 's/^## \([^ ]*\) (\([0-9-]*\))$/\1 \2/p' "$changelog")"
from_metainfo="$(sed -n 's/.*<release version="\([^"]*\)" date="\([^"]*\)".*/\1 \2/p' "$metainfo")"

if [ -z "$from_changelog" ] || [ "$from_changelog" != "$from_metainfo" ]; then
    printf 'changelog:\n%s\nmetainfo:\n%s\n' "$from_changelog" "$from_metainfo" >&2
    exit 1
fi
newest="$(head -n 1 <<< "$from_changelog")"
[ "${newest%% *}" = "$version" ] || { echo "newest release is ${newest%% *}, building $version" >&2; exit 1; }
if [ -n "$manual" ]; then
    dated="$(sed -n 's/^\.TH [^ ]* [^ ]* \([^ ]*\) .*/\1/p' "$manual")"
    [ "$dated" = "${newest#* }" ] || { echo "the manual is dated '$dated', not ${newest#* }" >&2; exit 1; }
fi
if [ -n "$debian_changelog" ]; then
    packaged="$(dpkg-parsechangelog -l "$debian_changelog" -S Version)"
    packaged="${packaged#*:}"
    [ "${packaged%-*}" = "$version" ] \
        || { echo "debian/changelog packages ${packaged%-*}, the build is of $version" >&2; exit 1; }
fi
echo "$from_changelog" | tr '\n' ';'
