#!/usr/bin/env bash
# Times "rspunkte rangliste" with hyperfine: a result list of 100,000 rows to CSV (target: under
# 1 s) and a list of 9,000 rows, about 50 pages, to PDF (target: under 2 s).
# Usage: bench/ranking/rangliste_messen.sh [path/to/rspunkte]   (default: build/default/cli/rspunkte)
set -euo pipefail
cd "$(dirname "$0")/../.."

rspunkte=${1:-build/default/cli/rspunkte}
ordner=$(mktemp -d)
trap 'rm -rf "$ordner"' EXIT

# Competitors of every age class of 2014, each swimming every discipline of the class, every
# fiftieth start disqualified.
"$rspunkte" disziplinen --jahr 2014 > "$ordner/disziplinen.txt"
liste() {
    awk -F '\t' -v zeilen="$1" '
        {
            split($2, teile, " \\* ")
            if (!(teile[1] in anzahl)) { gruppe[gruppen++] = teile[1] }
            disziplin[teile[1], anzahl[teile[1]]++] = $2
        }
        END {
            srand(2014)
            print "Name;Gliederung;Geschlecht;Disziplin;Zeit\r"
            for (nummer = 0; geschrieben < zeilen; nummer++) {
                g = gruppe[nummer % gruppen]
                for (d = 0; d < anzahl[g] && geschrieben < zeilen; d++) {
                    zeit = 2500 + int(rand() * 27500)
                    text = sprintf("%d:%02d,%02d", int(zeit / 6000), int(zeit / 100) % 60, zeit % 100)
                    if (++geschrieben % 50 == 0) { text = "DQ" }
                    printf "Name %d;DLRG Ortsgruppe %d;%s;%s;%s\r\n", nummer, nummer % 97,
                        (nummer % 2 == 0) ? "w" : "m", disziplin[g, d], text
                }
            }
        }' "$ordner/disziplinen.txt"
}
liste 100000 > "$ordner/gross.csv"
liste 9000 > "$ordner/druck.csv"

hyperfine --warmup 2 --runs 10 --export-json "$ordner/ergebnis.json" \
    "$rspunkte rangliste $ordner/gross.csv -o $ordner/rangliste.csv" \
    "$rspunkte rangliste $ordner/druck.csv --pdf $ordner/rangliste.pdf"
if command -v pdfinfo >/dev/null; then
    echo "PDF: $(pdfinfo "$ordner/rangliste.pdf" | sed -n 's/^Pages: *//p') Seiten"
fi
sed -n 's/.*"median": *\([0-9.]*\).*/\1/p' "$ordner/ergebnis.json" |
    awk 'NR == 1 { printf "Median CSV: %.1f ms (Ziel: unter 1000 ms)\n", $1 * 1000 }
         NR == 2 { printf "Median PDF: %.1f ms (Ziel: unter 2000 ms)\n", $1 * 1000 }'
