#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Datewell developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The changelog and the AppStream release list tell the same story: the same versions with the
# same dates, newest first, and the newest is the version being built.
set -euo pipefail
changelog="$1"
metainfo="$2"
version="$3"

from_changelog="$(sed -n 's/^## \([^ ]*\) (\([0-9-]*\))$/\1 \2/p' "$changelog")"
from_metainfo="$(sed -n 's/.*<release version="\([^"]*\)" date="\([^"]*\)".*/\1 \2/p' "$metainfo")"

if [ -z "$from_changelog" ] || [ "$from_changelog" != "$from_metainfo" ]; then
    printf 'changelog:\n%s\nmetainfo:\n%s\n' "$from_changelog" "$from_metainfo" >&2
    exit 1
fi
newest="$(head -n 1 <<< "$from_changelog")"
[ "${newest%% *}" = "$version" ] || { echo "newest release is ${newest%% *}, building $version" >&2; exit 1; }
echo "$from_changelog" | tr '\n' ';'
