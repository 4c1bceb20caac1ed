#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Brings the English translation data/translations/kornblitz_en.ts up to date
# with the texts in the code: new German texts are added as unfinished, texts
# no longer in the code are dropped. Then translate the new ones (Qt
# Linguist, or by hand: fill in <translation> and remove type="unfinished").
#
# With --check the .ts is left alone: the code's texts are collected into a
# copy of it, and the check fails, naming them, when any text has no finished
# English translation (CI runs it from scripts/test.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

lupdate=""
for candidate in /usr/lib/qt6/bin/lupdate "$(command -v lupdate6 || true)" "$(command -v lupdate || true)"; do
    if [ -n "$candidate" ] && [ -x "$candidate" ]; then
        lupdate="$candidate"
        break
    fi
done
if [ -z "$lupdate" ]; then
    echo "lupdate not found (Debian: qt6-l10n-tools; scripts/setup-debian.sh installs it)" >&2
    exit 1
fi

ts=data/translations/kornblitz_en.ts
# No source locations: a line moved in the code does not change the .ts, so
# branches that touch the same files do not conflict in it. The core marks its
# texts with KORNBLITZ_TRANSLATE_NOOP (src/core/text/translatable.h).
update() {
    "$lupdate" -silent -recursive -extensions cpp,h -locations none -no-obsolete \
        -source-language de_DE -target-language en_US \
        -tr-function-alias QT_TRANSLATE_NOOP+=KORNBLITZ_TRANSLATE_NOOP \
        src -ts "$1"
}

if [ "${1:-}" != "--check" ]; then
    update "$ts"
    exit 0
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$ts" "$work/kornblitz_en.ts"
update "$work/kornblitz_en.ts"
# Each <message> whose translation is unfinished (new, or marked so) or empty.
missing=$(awk '
    /<context>/ { context = "" }
    /<name>/ { line = $0; sub(/.*<name>/, "", line); sub(/<\/name>.*/, "", line); context = line }
    /<message/ { message = ""; inside = 1 }
    inside { message = message $0 "\n" }
    /<\/message>/ {
        inside = 0
        if (message ~ /type="unfinished"/ || message ~ /<translation><\/translation>/ || message ~ /<translation\/>/) {
            source = message
            sub(/^.*<source>/, "", source)
            sub(/<\/source>.*$/, "", source)
            printf "  %s: %s\n", context, source
        }
    }' "$work/kornblitz_en.ts")
if [ -n "$missing" ]; then
    echo "These texts have no finished English translation in $ts:" >&2
    echo "$missing" >&2
    echo "Run scripts/update-translations.sh, then translate them." >&2
    exit 1
fi
echo "Every text has an English translation."
