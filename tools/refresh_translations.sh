#!/usr/bin/env bash
# Refreshes resources/Translations/*.ts from the built UI strings table: new texts are added unfinished, texts the
# table no longer has are dropped, existing translations are kept. Run after changing a table text.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
LUPDATE=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
cmake --build "$BUILD_DIR" --target orvel_translation_sources
mkdir -p resources/Translations
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$BUILD_DIR/tools/translation_sources/orvel_translation_sources" "$work/ui_texts.cpp"
declare -A LOCALES=([de]=de_DE [es]=es_ES [fr]=fr_FR [it]=it_IT [ja]=ja_JP [ko]=ko_KR [pl]=pl_PL [pt]=pt_BR
                    [ru]=ru_RU [zh]=zh_CN)
for code in "${!LOCALES[@]}"; do
    "$LUPDATE" -silent -locations none -no-obsolete -source-language en -target-language "${LOCALES[$code]}" \
        "$work/ui_texts.cpp" -ts "resources/Translations/$code.ts"
done
