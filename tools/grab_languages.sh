#!/usr/bin/env bash
# Grabs the quick-access window and the settings dialog's tracker page in every interface language:
# OUT/<page>-<locale>.png (default OUT: build/language-grabs). Needs a built widget gallery.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
OUT=${1:-$BUILD_DIR/language-grabs}
GALLERY="$BUILD_DIR/tools/widget_gallery/widget_gallery"
mkdir -p "$OUT"
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
for locale in en_US de_DE es_ES fr_FR it_IT ja_JP ko_KR pl_PL pt_BR ru_RU zh_CN; do
    for page in tray-variant settings-dialog; do
        "$GALLERY" --page "$page" --language "$locale" --grab "$OUT/$page-$locale.png" >/dev/null
    done
done
echo "grabs in $OUT"
