#!/usr/bin/env bash
# Builds the Debian package from a Release build directory and checks it: lintian reports no
# error and no warning beyond those kept below; the desktop entry and the AppStream metadata
# validate; the package holds exactly the expected files, owned by root with the usual modes;
# its binary, run from the unpacked package, tells the package's version, helps in Russian under
# a Russian locale and shows the main window under Xvfb; `man -L ru` finds the Russian manual
# page and `man -L en` the English one.
# Usage: tests/package/check.sh BUILD-DIR
set -o pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:?usage: tests/package/check.sh BUILD-DIR}" && pwd)
source "$here/../e2e/lib.sh"

rm -f "$build"/arifmora_*.deb
(cd "$build" && cpack -G DEB >"$E2E_TMP/cpack.log" 2>&1) || { cat "$E2E_TMP/cpack.log"; fail "cpack failed"; }
deb=$(ls "$build"/arifmora_*.deb)
version=$(dpkg-deb -f "$deb" Version)
[ "$(basename "$deb")" = "arifmora_${version}_amd64.deb" ] || fail "package file is named $(basename "$deb")"
echo "package: $deb"
dpkg-deb -f "$deb" Package Version Architecture Section Depends Installed-Size

# Found by dpkg-shlibdeps, and what no library analysis can find: the font, and Qt's Russian.
depends=$(dpkg-deb -f "$deb" Depends | sed 's/ ([^)]*)//g; s/, /\n/g')
for needed in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libxcb1 fonts-liberation2 qt6-translations-l10n; do
    grep -qxF "$needed" <<<"$depends" || fail "Depends lacks $needed"
done
# Public libraries only (besides the font and Qt's catalogues), each of any version or from a
# lowest version on, so that the package installs on later releases too; Qt's private ABI
# (qt6-base-abi) exists in exactly one version.
from_version='^lib[^ ]+( \(>= [^)]+\))?$'
while read -r dependency; do
    [[ $dependency == fonts-* || $dependency == qt6-translations-l10n || $dependency =~ $from_version ]] ||
        fail "Depends holds $dependency, not a library from a lowest version on"
done < <(dpkg-deb -f "$deb" Depends | sed 's/, /\n/g')

# Every tag lintian shows, informational ones included; errors and warnings fail.
echo "lintian:"
lintian --display-info --fail-on error,warning "$deb" 2>&1 | sed 's/^/  /'
[ "${PIPESTATUS[0]}" = 0 ] || fail "lintian reports errors or warnings"

# Regular files with their modes; every entry belongs to root.
dpkg-deb -c "$deb" >"$E2E_TMP/contents"
awk '$2 != "root/root" { exit 1 }' "$E2E_TMP/contents" || fail "entries not owned by root: $(awk '$2 != "root/root"' "$E2E_TMP/contents")"
awk '$1 ~ /^d/ && $1 != "drwxr-xr-x" { exit 1 }' "$E2E_TMP/contents" || fail "directories with unusual modes"
actual=$(awk '$1 ~ /^-/ { sub(/^\./, "", $6); print $1, $6 }' "$E2E_TMP/contents" | sort)
expected=$(
    echo "-rwxr-xr-x /usr/bin/arifmora"
    for f in applications/ru.arifmora.arifmora.desktop metainfo/ru.arifmora.arifmora.metainfo.xml \
        man/man1/arifmora.1.gz man/ru/man1/arifmora.1.gz doc/arifmora/copyright doc/arifmora/changelog.gz \
        icons/hicolor/scalable/apps/arifmora.svg; do
        echo "-rw-r--r-- /usr/share/$f"
    done
    for size in 16 22 24 32 48 64 128 256; do
        echo "-rw-r--r-- /usr/share/icons/hicolor/${size}x${size}/apps/arifmora.png"
    done | sort
)
expected=$(sort <<<"$expected")
[ "$actual" = "$expected" ] || fail "package files differ from the expected ones:
$(diff <(echo "$expected") <(echo "$actual"))"

root="$E2E_TMP/root"
dpkg-deb -x "$deb" "$root" || fail "dpkg-deb -x failed"
for size in 16 22 24 32 48 64 128 256; do
    got=$(identify -format '%wx%h' "$root/usr/share/icons/hicolor/${size}x${size}/apps/arifmora.png")
    [ "$got" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $got"
done
desktop-file-validate "$root/usr/share/applications/ru.arifmora.arifmora.desktop" >"$E2E_TMP/desktop.log" 2>&1
[ $? = 0 ] && [ ! -s "$E2E_TMP/desktop.log" ] || fail "desktop-file-validate: $(cat "$E2E_TMP/desktop.log")"
# The menu names the program in both of its languages, and describes it in both.
entry="$root/usr/share/applications/ru.arifmora.arifmora.desktop"
for key in 'Name=Arifmora' 'Name\[ru\]=Арифмора' 'Comment=' 'Comment\[ru\]=' 'Keywords=' 'Keywords\[ru\]='; do
    grep -q "^$key" "$entry" || fail "the desktop entry lacks ${key//\\/}"
done
appstreamcli validate --no-net --pedantic "$root/usr/share/metainfo/ru.arifmora.arifmora.metainfo.xml" \
    >"$E2E_TMP/appstream.log" 2>&1 || fail "appstreamcli validate: $(cat "$E2E_TMP/appstream.log")"
# The metadata together with the desktop entry and the icons it names.
appstreamcli validate-tree --no-net "$root" >"$E2E_TMP/tree.log" 2>&1 || fail "appstreamcli validate-tree: $(cat "$E2E_TMP/tree.log")"
grep -q "version=\"$version\"" "$root/usr/share/metainfo/ru.arifmora.arifmora.metainfo.xml" ||
    fail "the metadata's release is not $version"

app="$root/usr/bin/arifmora"
file "$app" | grep -q ', stripped' || fail "the binary is not stripped"
[ "$(env -u DISPLAY "$app" --version)" = "arifmora $version" ] || fail "the binary tells $("$app" --version 2>&1)"
# A Russian teacher reads Russian: the help under a Russian locale, and the manual page that
# `man -L ru` finds beside the English one.
help=$(env -u DISPLAY -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=ru_RU.UTF-8 "$app" --help)
grep -q '^Использование: arifmora' <<<"$help" || fail "the help under a Russian locale is not Russian: $help"
man_page() { MANPATH="$root/usr/share/man" LC_ALL=C.UTF-8 man "$@" arifmora 2>&1; }
man_page -L ru | grep -q '^ОПИСАНИЕ$' || fail "man -L ru shows no Russian page: $(man_page -L ru | head -5)"
man_page -L en | grep -q '^DESCRIPTION$' || fail "man -L en shows no English page: $(man_page -L en | head -5)"
start_xvfb
start_app "$app"
echo "package checked: $(wc -l <<<"$actual") files; the unpacked program showed its main window"
