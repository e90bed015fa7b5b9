#!/usr/bin/env bash
# Brings the catalogues of i18n/ in step with the code and the forms: new texts are added as
# unfinished, texts no longer used are dropped. velmora_en.ts keeps only the texts with a count,
# whose English singular and plural forms it holds. Then translate what is unfinished (Qt Linguist,
# or any editor) and build: the catalogues are compiled into the program.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
sources=(main.cpp classes ui)
options=(-no-obsolete -locations none -extensions cpp,h,ui)
for ts in i18n/velmora_*.ts; do
    case "$ts" in
        i18n/velmora_en.ts) "$lupdate" "${options[@]}" -pluralonly "${sources[@]}" -ts "$ts" ;;
        *) "$lupdate" "${options[@]}" "${sources[@]}" -ts "$ts" ;;
    esac
done
