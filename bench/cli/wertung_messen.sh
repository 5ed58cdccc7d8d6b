#!/usr/bin/env bash
# Times "rspunkte wertung" on a generated result list of 100,000 rows with hyperfine.
# Usage: bench/cli/wertung_messen.sh [path/to/rspunkte]   (default: build/default/cli/rspunkte)
set -euo pipefail
cd "$(dirname "$0")/../.."

rspunkte=${1:-build/default/cli/rspunkte}
ordner=$(mktemp -d)
trap 'rm -rf "$ordner"' EXIT

# Every discipline by designation or number, both genders, times from 0:20,00 to 5:00,00,
# every tenth row with penalty points, a quoted name with a separator in it.
"$rspunkte" disziplinen > "$ordner/disziplinen.txt"
awk -F '\t' '
    NR == FNR { bezeichnung[NR - 1] = $2; anzahl = NR; next }
    END {
        srand(2014)
        print "Startnummer;Name;Disziplin;Geschlecht;Zeit;Strafpunkte\r"
        for (zeile = 0; zeile < 100000; zeile++) {
            nummer = int(rand() * anzahl)
            zeit = 2000 + int(rand() * 28000)
            disziplin = (zeile % 2 == 0) ? bezeichnung[nummer] : nummer
            printf "%d;\"Name %d; Verein\";%s;%s;%d:%02d,%02d;%s\r\n", zeile + 1, zeile, disziplin,
                (zeile % 3 == 0) ? "m" : "w", int(zeit / 6000), int(zeit / 100) % 60, zeit % 100,
                (zeile % 10 == 0) ? "2" : ""
        }
    }' "$ordner/disziplinen.txt" /dev/null > "$ordner/liste.csv"

hyperfine --warmup 2 --runs 10 --export-json "$ordner/ergebnis.json" \
    "$rspunkte wertung $ordner/liste.csv -o $ordner/gewertet.csv"
median=$(sed -n 's/.*"median": *\([0-9.]*\).*/\1/p' "$ordner/ergebnis.json" | head -n 1)
echo "Median: $(awk -v s="$median" 'BEGIN { printf "%.1f ms", s * 1000 }') (Ziel: unter 1000 ms)"
