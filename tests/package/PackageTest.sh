#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package as a user gets it: made by cpack from this build, unpacked into a scratch
# root, its files and fields checked, its programs run from there, its desktop entry and
# AppStream file validated, and lintian finding no error.
# Usage: PackageTest.sh BUILD_DIR WORK_DIR APP_ID
set -euo pipefail
build=$1 work=$2 app_id=$3
fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$work"
mkdir -p "$work"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack -G DEB failed"; }

version=$("$build/tools/graduator-export" --version | awk '{print $2}')
arch=$(dpkg --print-architecture)
deb="$work/out/graduator_${version}_${arch}.deb"
[ -f "$deb" ] || fail "no $(basename "$deb"); cpack wrote: $(ls "$work/out")"

# The control fields: the version of the programs, the libraries found by dpkg-shlibdeps and
# the fonts read at run time.
[ "$(dpkg-deb -f "$deb" Package)" = graduator ] || fail "the package is not named graduator"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version is not $version"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6printsupport6 libqt6svg6 libc6 fonts-liberation2 \
    hershey-fonts-data libcups2 "libqpdf[0-9]+"; do
    grep -qE "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed: $depends"
done

root="$work/root"
dpkg -x "$deb" "$root"
expected=(
    usr/bin/graduator
    usr/bin/graduator-export
    "usr/share/applications/$app_id.desktop"
    "usr/share/metainfo/$app_id.metainfo.xml"
    "usr/share/mime/packages/$app_id.xml"
    usr/share/icons/hicolor/32x32/apps/graduator.png
    usr/share/icons/hicolor/256x256/apps/graduator.png
    usr/share/icons/hicolor/scalable/apps/graduator.svg
    usr/share/man/man1/graduator.1.gz
    usr/share/man/man1/graduator-export.1.gz
    usr/share/doc/graduator/copyright
    usr/share/doc/graduator/changelog.gz
    usr/share/doc/graduator/guide.md
)
for file in "${expected[@]}"; do
    [ -f "$root/$file" ] || fail "the package lacks /$file"
done
# Nothing outside /usr, and nothing of the build (tests, benchmarks, static libraries).
stray=$(cd "$root" && find . -type f | grep -vE '^\./usr/(bin|share)/' || true)
[ -z "$stray" ] || fail "files outside /usr/bin and /usr/share: $stray"
stray=$(cd "$root" && find . -type f \( -name '*.a' -o -name '*_tests' -o -name '*bench*' \))
[ -z "$stray" ] || fail "build files in the package: $stray"
for program in graduator graduator-export; do
    [ -x "$root/usr/bin/$program" ] || fail "/usr/bin/$program is not executable"
    out=$(QT_QPA_PLATFORM=offscreen "$root/usr/bin/$program" --version)
    [ "$out" = "$program $version" ] || fail "$program --version prints '$out'"
done
QT_QPA_PLATFORM=offscreen "$root/usr/bin/graduator-export" --format trace >/dev/null ||
    fail "the packaged exporter does not draw"
# The translations travel inside the programs; Qt's own are recommended.
said=$(LANGUAGE=de QT_QPA_PLATFORM=offscreen "$root/usr/bin/graduator-export" --div 0 2>&1 || true)
grep -qF "ganze Zahl" <<<"$said" || fail "the packaged exporter does not answer in German: $said"
grep -qE "(^|, )qt6-translations-l10n( |,|$)" <<<"$(dpkg-deb -f "$deb" Recommends)" ||
    fail "the package does not recommend Qt's translations"

desktop-file-validate "$root/usr/share/applications/$app_id.desktop" ||
    fail "desktop-file-validate rejects the desktop entry"
# The scale files' type: valid shared-mime-info, found by its glob and by its contents, and
# opened by the desktop entry.
mime=$root/usr/share/mime/packages/$app_id.xml
xmllint --noout "$mime" || fail "the MIME type file is not well-formed XML"
mkdir -p "$work/mime/packages"
cp "$mime" "$work/mime/packages/"
update-mime-database "$work/mime" || fail "update-mime-database rejects the MIME type file"
grep -qx 'application/x-graduator-scale' "$work/mime/types" ||
    fail "the MIME database does not list application/x-graduator-scale"
grep -q '^\*\.graduator$\|:\*\.graduator$' "$work/mime/globs" ||
    fail "the MIME database does not map *.graduator"
grep -qa '"graduator-scale"' "$work/mime/magic" ||
    fail "the MIME database does not know a scale file by its contents"
grep -qx 'MimeType=application/x-graduator-scale;' "$root/usr/share/applications/$app_id.desktop" ||
    fail "the desktop entry does not open scale files"

appstreamcli validate --no-net --explain "$root/usr/share/metainfo/$app_id.metainfo.xml" ||
    fail "appstreamcli rejects the AppStream file"

# Errors fail; the rest is shown for the record.
lintian --fail-on error --display-level '>=info' "$deb" | tee "$work/lintian.log" ||
    fail "lintian reports errors"
echo "$(basename "$deb"): ${#expected[@]} files checked, lintian without error"
