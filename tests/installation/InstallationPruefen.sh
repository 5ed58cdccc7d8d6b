#!/usr/bin/env bash
# Installs the build into a temporary folder (DESTDIR) and runs the installed rspunkte through its
# link in bin/, as a user would: without --tabelle it reads the table file in the program folder,
# with --tabelle eingebaut the built-in table. The table file's number of disciplines and its years
# come from its CSV sources.
# Aufruf: InstallationPruefen.sh CMAKE BAUORDNER TABELLENQUELLE...
set -euo pipefail
cmake=$1
bauordner=$2
shift 2
quellen=("$@")

ziel=$(mktemp -d)
trap 'rm -rf "$ziel"' EXIT
ziel=$(realpath "$ziel")
DESTDIR=$ziel "$cmake" --install "$bauordner" --prefix /usr >/dev/null

fehler=0
pruefe() { # BESCHREIBUNG ERWARTET ERHALTEN
    if [ "$2" != "$3" ]; then
        echo "$1: erwartet „$2“, erhalten „$3“" >&2
        fehler=1
    fi
}

programmordner=$ziel/usr/lib/tessaro
for datei in tessaro rspunkte tessaro.cds; do
    pruefe "$datei im Programmordner" ja "$([ -f "$programmordner/$datei" ] && echo ja || echo nein)"
done
for programm in tessaro rspunkte; do
    pruefe "Verweis bin/$programm" "../lib/tessaro/$programm" \
        "$(readlink "$ziel/usr/bin/$programm" || true)"
done

# One discipline per data row of the sources; the year is their first column.
quellzeilen=$(for quelle in "${quellen[@]}"; do tail -n +2 "$quelle"; done | grep -v '^[[:space:]]*$')
jahre=$(cut -d, -f1 <<<"$quellzeilen" | sort -n)
jahr() { # the year in a line of "rspunkte disziplinen": NR<Tab>RW2026 -E- …
    sed -E 's/^[0-9]+\t[A-Z]+([0-9]{4}) .*/\1/' <<<"$1"
}

rspunkte=$ziel/usr/bin/rspunkte
liste=$("$rspunkte" disziplinen)
pruefe "Disziplinen ohne --tabelle" "$(wc -l <<<"$quellzeilen")" "$(wc -l <<<"$liste")"
pruefe "erste ohne --tabelle: neuestes Jahr" "$(tail -n 1 <<<"$jahre")" "$(jahr "$(head -n 1 <<<"$liste")")"
pruefe "letzte ohne --tabelle: ältestes Jahr" "$(head -n 1 <<<"$jahre")" "$(jahr "$(tail -n 1 <<<"$liste")")"
liste=$("$rspunkte" disziplinen --tabelle eingebaut)
pruefe "Disziplinen eingebaut" 754 "$(wc -l <<<"$liste")"
pruefe "erste eingebaut" $'0\tRW2014 -E- AK 12 * 50m Hindernisschwimmen' "$(head -n 1 <<<"$liste")"
hinweis=$("$rspunkte" --help | grep '^  Tabelle ohne --tabelle: ' || true)
pruefe "Tabelle in der Hilfe" \
    "  Tabelle ohne --tabelle: $programmordner/tessaro.cds, die Tabellendatei des Fensters, gefunden neben rspunkte. --tabelle eingebaut wählt die eingebaute Tabelle (1988–2014)." \
    "$hinweis"
exit $fehler
