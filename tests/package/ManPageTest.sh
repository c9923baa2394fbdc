#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual page of a program against its --help: every option the program lists is on the
# page, and so are the sections that help cannot give.
# Usage: ManPageTest.sh PROGRAM PAGE
set -euo pipefail
program=$1 page=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

[ -s "$page" ] || fail "no manual page at $page"
# Asked in a terminal without a display and in English, as help2man asks: the answer needs none.
no_display=(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb LC_ALL=C)
help=$("${no_display[@]}" "$program" --help) || fail "$program --help fails without a display"
# The page as a reader sees it, in plain ASCII, so that hyphens are hyphens.
text=$(groff -man -Tascii -P-cbou "$page" 2>/dev/null)

options=$(grep -oE '^ +(-[a-zA-Z], )?--[a-z][a-z-]*' <<<"$help" | grep -oE -- '--[a-z][a-z-]*' | sort -u)
[ -n "$options" ] || fail "$program --help lists no option"
count=0
for option in $options; do
    grep -qF -- "$option" <<<"$text" || fail "$option of $program --help is not on the page"
    count=$((count + 1))
done
for section in NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" ENVIRONMENT EXAMPLES "SEE ALSO"; do
    grep -qx "$section" <<<"$text" || fail "the page has no $section section"
done
version=$("${no_display[@]}" "$program" --version) || fail "$program --version fails"
grep -qF -- "$version" <<<"$text" || fail "the page does not carry the version ($version)"
echo "$(basename "$program"): $count options of --help on the page, every section there"
