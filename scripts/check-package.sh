#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a built build folder (default build/) and
# checks it: lintian finds nothing beyond the overrides explained in
# data/debian/lintian-overrides, the desktop entry and the AppStream metadata
# validate, the files lie where desktops and man look for them, apt can
# install it here, and the program unpacked into a temporary root answers
# --version and --help without a display.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
id=io.github.kornblitz.Kornblitz
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")

rm -f "$build"/kornblitz_*.deb
(cd "$build" && cpack -G DEB >cpack.log 2>&1) || { cat "$build/cpack.log" >&2; exit 1; }
deb="$build/kornblitz_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { echo "check-package: $deb was not built" >&2; exit 1; }

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"

fail() { echo "check-package: $*" >&2; exit 1; }
entry="$root/usr/share/applications/$id.desktop"
for file in usr/bin/kornblitz "usr/share/applications/$id.desktop" "usr/share/metainfo/$id.metainfo.xml" \
    "usr/share/icons/hicolor/scalable/apps/$id.svg" \
    usr/share/kornblitz/splash@1.png usr/share/kornblitz/splash@1.25.png usr/share/kornblitz/splash@1.5.png \
    usr/share/kornblitz/splash@2.png usr/share/doc/kornblitz/copyright usr/share/doc/kornblitz/changelog.gz \
    usr/share/man/man1/kornblitz.1.gz usr/share/man/de/man1/kornblitz.1.gz; do
    [ -f "$root/$file" ] || fail "$file missing from the package"
done
# In a folder of its own below the multiarch folder, which ldconfig does not
# serve: no install script needs to call it.
[ -f "$root/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/kornblitz/kornblitz_lutris_yaml.so" ] ||
    fail "the Lutris module is missing from the package"
dpkg-deb -e "$deb" "$root/DEBIAN"
! grep -rqs ldconfig "$root/DEBIAN" || fail "the package's install scripts call ldconfig: $(ls "$root/DEBIAN")"
for size in 16 22 24 32 48 64 128 256; do
    png="$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
    [ -f "$png" ] || fail "${size}x${size} icon missing from the package"
    # PNG header: width and height, big-endian, at bytes 16 and 20.
    [ "$(od -An -tu1 -j16 -N8 "$png" | tr -s ' ')" = " 0 0 $((size / 256)) $((size % 256)) 0 0 $((size / 256)) $((size % 256))" ] ||
        fail "${size}x${size} icon has another size"
done
grep -qx 'Exec=/usr/bin/kornblitz' "$entry" || fail "the desktop entry does not start /usr/bin/kornblitz"
desktop-file-validate "$entry"
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" >/dev/null
# The tree as installed: the metadata's launchable names a desktop entry that is there.
appstreamcli validate-tree --no-net "$root" >/dev/null

# The manual page as man finds it after installing, in English and German.
manual() { MANPATH="$root/usr/share/man" man "$@" -P cat kornblitz 2>&1; }
manual -L C | grep -q '^NAME' || fail "man kornblitz: $(manual -L C | head -3)"
manual -L de | grep -q '^BEZEICHNUNG' || fail "man -L de kornblitz: $(manual -L de | head -3)"
# Nothing of Debian's policy missed (copyright, changelog, manual page,
# maintainer scripts, hardening): errors and warnings fail the check, unless
# explained in the overrides.
overrides=data/debian/lintian-overrides
mkdir -p "$root/lintian"
sed -e '/^#/d' -e '/^[[:space:]]*$/d' "$overrides" | cut -d' ' -f1 >"$root/lintian/suppressed"
lintian --fail-on error,warning --suppress-tags-from-file "$root/lintian/suppressed" "$deb" ||
    fail "lintian found the faults above in $deb"

# The dependencies exist and are met here (a simulation: nothing is installed).
apt-get install --simulate --no-install-recommends "$PWD/$deb" 2>/dev/null | grep -q '^Inst kornblitz ' ||
    fail "apt cannot install $deb: $(apt-get install --simulate --no-install-recommends "$PWD/$deb" 2>&1 | tail -3)"

# The installed program, started without a display.
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/kornblitz" "$@"; }
[ "$(run --version)" = "kornblitz $version" ] || fail "kornblitz --version said: $(run --version 2>&1)"
run --help | grep -q -- '--version' || fail "kornblitz --help does not list --version"
# The installed program finds its module where it was installed: a Lutris
# game file in a fake home leads it to a prefix holding the game.
home="$root/home"
"$build/tools/demo_prefix/kornblitz_demo_prefix" "$home/prefixes/mohaa" >/dev/null
mkdir -p "$home/.config/lutris/games"
printf 'game:\n  prefix: %s\n' "$home/prefixes/mohaa" >"$home/.config/lutris/games/mohaa.yml"
listed=$(HOME="$home" env -u WINEPREFIX -u XDG_CONFIG_HOME -u XDG_DATA_HOME \
    "$root/usr/bin/kornblitz" --list-prefixes 2>"$root/list.err") || true
[[ "$listed" == *$'\tLutris\t'* ]] && [ ! -s "$root/list.err" ] ||
    fail "the installed program did not read the Lutris game file: ${listed:-nothing listed} $(cat "$root/list.err")"
echo "check-package: $deb installs and starts"
