#!/usr/bin/env bash
# Builds the Debian package into a folder of its own and checks it with lintian. Every error and
# warning fails the test except the maintainer contact: the project has no mail address of its
# own (see TessaroPackaging.cmake). Exit code 77 tells CTest that lintian is not installed.
# Aufruf: PaketPruefen.sh CPACK CPACKCONFIG ORDNER
set -euo pipefail
cpack=$1
konfiguration=$2
ordner=$3

if ! command -v lintian >/dev/null; then
    echo "lintian ist nicht installiert (scripts/install-deps installiert es): übersprungen."
    exit 77
fi

rm -rf "$ordner"
"$cpack" --config "$konfiguration" -B "$ordner"
pakete=("$ordner"/tessaro_*.deb)
if [ ${#pakete[@]} -ne 1 ] || [ ! -f "${pakete[0]}" ]; then
    echo "cpack hat nicht genau ein Paket tessaro_*.deb in $ordner geschrieben." >&2
    exit 1
fi

# --fail-on none: a non-zero exit is lintian failing to run, not a finding.
befunde=$(lintian --fail-on none --tag-display-limit 0 "${pakete[0]}")
echo "$befunde"
unerwartet=$(grep -E '^[EW]: ' <<<"$befunde" | grep -v ': malformed-contact Maintainer ' || true)
if [ -n "$unerwartet" ]; then
    echo "lintian meldet mehr als den fehlenden Kontakt des Maintainers:" >&2
    echo "$unerwartet" >&2
    exit 1
fi
