#!/usr/bin/env bash
# Start of the main window (table loaded, first results painted) against a bare window of the same
# size, offscreen: median wall time and mean processor time with hyperfine and peak memory with GNU
# time, in one run.
# Usage: bench/ui/start_vergleich.sh [build folder, default build/default]
set -euo pipefail
cd "$(dirname "$0")/../.."

build=${1:-build/default}
fenster=$build/bench/ui/bench_ui_start_fenster
leer=$build/bench/ui/bench_ui_start_leer
for programm in "$fenster" "$leer"; do
    [ -x "$programm" ] || { echo "fehlt: $programm (zuerst bauen)" >&2; exit 1; }
done
export QT_QPA_PLATFORM=offscreen

ergebnis=$(mktemp)
trap 'rm -f "$ergebnis"' EXIT
hyperfine --shell=none --warmup 5 --runs 30 --export-json "$ergebnis" \
    --command-name fenster "$fenster" --command-name leer "$leer"

# Peak resident memory in KiB, the median of five runs.
spitze() {
    for _ in 1 2 3 4 5; do
        /usr/bin/time -f '%M' "$1" 2>&1 >/dev/null | tail -n 1
    done | sort -n | sed -n 3p
}
fenster_kib=$(spitze "$fenster")
leer_kib=$(spitze "$leer")

python3 - "$ergebnis" "$fenster_kib" "$leer_kib" <<'PY'
import json, sys
ergebnisse = {r["command"]: r for r in json.load(open(sys.argv[1]))["results"]}
laeufe = {name: r["median"] for name, r in ergebnisse.items()}
# Processor time hardly depends on what else runs on the machine, unlike wall time.
rechenzeit = {name: r["user"] + r["system"] for name, r in ergebnisse.items()}
fenster_kib, leer_kib = int(sys.argv[2]), int(sys.argv[3])
print(f"Median Fenster {laeufe['fenster'] * 1000:.1f} ms, leer {laeufe['leer'] * 1000:.1f} ms, "
      f"Verhältnis {laeufe['fenster'] / laeufe['leer']:.3f} (Ziel höchstens 1,10)")
print(f"Rechenzeit (Mittel, user+sys) Fenster {rechenzeit['fenster'] * 1000:.1f} ms, "
      f"leer {rechenzeit['leer'] * 1000:.1f} ms, "
      f"Verhältnis {rechenzeit['fenster'] / rechenzeit['leer']:.3f}")
print(f"Spitzenspeicher Fenster {fenster_kib / 1024:.1f} MiB, leer {leer_kib / 1024:.1f} MiB, "
      f"Mehrbedarf {(fenster_kib - leer_kib) / 1024:.1f} MiB (Ziel höchstens 5)")
PY
