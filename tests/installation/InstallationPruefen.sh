#!/usr/bin/env bash
# Installs the build into a temporary folder (DESTDIR) and runs the installed rspunkte through its
# link in bin/, as a user would: without --tabelle it reads the table file in the program folder,
# with --tabelle eingebaut the built-in table.
# Aufruf: InstallationPruefen.sh CMAKE BAUORDNER
set -euo pipefail
cmake=$1
bauordner=$2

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

rspunkte=$ziel/usr/bin/rspunkte
liste=$("$rspunkte" disziplinen)
pruefe "Disziplinen ohne --tabelle" 2118 "$(wc -l <<<"$liste")"
pruefe "erste ohne --tabelle" $'0\tRW2026 -E- AK 12 * 50m Hindernisschwimmen' "$(head -n 1 <<<"$liste")"
liste=$("$rspunkte" disziplinen --tabelle eingebaut)
pruefe "Disziplinen eingebaut" 754 "$(wc -l <<<"$liste")"
pruefe "erste eingebaut" $'0\tRW2014 -E- AK 12 * 50m Hindernisschwimmen' "$(head -n 1 <<<"$liste")"
hinweis=$("$rspunkte" --help | grep '^  Tabelle ohne --tabelle: ' || true)
pruefe "Tabelle in der Hilfe" \
    "  Tabelle ohne --tabelle: $programmordner/tessaro.cds, die Tabellendatei des Fensters, gefunden neben rspunkte. --tabelle eingebaut wählt die eingebaute Tabelle (1988–2014)." \
    "$hinweis"
exit $fehler
