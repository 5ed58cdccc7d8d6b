#!/usr/bin/env bash
# Start of the main window (table loaded, first results painted) against two baselines, offscreen,
# all in one run: the floor (the same window from fixed texts, without table, scoring or handlers)
# and a bare window of the same size. The window also starts with the table file for 1988 to 2026
# beside it, as installed, against itself with the built-in table.
#   hyperfine:        median wall time and mean processor time
#   rusage per run:   median wall and processor time, the programs taking turns run by run
#   /usr/bin/time -v: peak resident memory, the median of five runs
# Usage: bench/ui/start_vergleich.sh [build folder, default build/default] [runs, default 30]
set -euo pipefail
cd "$(dirname "$0")/../.."

build=${1:-build/default}
laeufe=${2:-30}
fenster=$build/bench/ui/bench_ui_start_fenster
boden=$build/bench/ui/bench_ui_start_boden
leer=$build/bench/ui/bench_ui_start_leer
for programm in "$fenster" "$boden" "$leer"; do
    [ -x "$programm" ] || { echo "fehlt: $programm (zuerst bauen)" >&2; exit 1; }
done
tabellendatei=$build/table/tessaro.cds
[ -f "$tabellendatei" ] || { echo "fehlt: $tabellendatei (zuerst bauen)" >&2; exit 1; }
export QT_QPA_PLATFORM=offscreen

ergebnis=$(mktemp)
ordner=$(mktemp -d)
trap 'rm -f "$ergebnis"; rm -rf "$ordner"' EXIT
fenster2026=$ordner/$(basename "$fenster")
cp "$fenster" "$fenster2026"
cp "$tabellendatei" "$fenster2026.cds"
hyperfine --shell=none --warmup 5 --runs "$laeufe" --export-json "$ergebnis" \
    --command-name fenster "$fenster" --command-name boden "$boden" --command-name leer "$leer" \
    --command-name fenster2026 "$fenster2026"

spitze() {
    for _ in 1 2 3 4 5; do
        /usr/bin/time -v "$1" 2>&1 >/dev/null | sed -n 's/.*Maximum resident set size (kbytes): //p'
    done | sort -n | sed -n 3p
}
fenster_kib=$(spitze "$fenster")
boden_kib=$(spitze "$boden")
leer_kib=$(spitze "$leer")
fenster2026_kib=$(spitze "$fenster2026")

python3 - "$ergebnis" "$laeufe" "$fenster" "$boden" "$leer" "$fenster2026" "$fenster_kib" \
    "$boden_kib" "$leer_kib" "$fenster2026_kib" <<'PY'
import json, os, statistics, sys, time

ergebnis, laeufe = sys.argv[1], int(sys.argv[2])
programme = dict(zip(("fenster", "boden", "leer", "fenster2026"), sys.argv[3:7]))
spitze_kib = dict(zip(programme, map(int, sys.argv[7:11])))
hyperfine = {r["command"]: r for r in json.load(open(ergebnis))["results"]}

# One run: wall time and the child's own processor time (user + system) from its rusage.
still = [(os.POSIX_SPAWN_OPEN, 1, os.devnull, os.O_WRONLY, 0),
         (os.POSIX_SPAWN_OPEN, 2, os.devnull, os.O_WRONLY, 0)]
def lauf(programm):
    beginn = time.perf_counter()
    pid = os.posix_spawn(programm, [programm], os.environ, file_actions=still)
    _, status, nutzung = os.wait4(pid, 0)
    wand = time.perf_counter() - beginn
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{programm} endete mit {status}")
    return wand, nutzung.ru_utime + nutzung.ru_stime

messungen = {name: [] for name in programme}
for _ in range(laeufe):
    for name, programm in programme.items():
        messungen[name].append(lauf(programm))
wand = {name: statistics.median(m[0] for m in werte) for name, werte in messungen.items()}
cpu = {name: statistics.median(m[1] for m in werte) for name, werte in messungen.items()}
hf_wand = {name: r["median"] for name, r in hyperfine.items()}
hf_cpu = {name: r["user"] + r["system"] for name, r in hyperfine.items()}

def zeile(titel, werte, einheit=1000, format="{:.1f} ms"):
    print(f"{titel:<34}" + "".join(f"{format.format(werte[n] * einheit):>12}" for n in programme)
          + f"{werte['fenster'] / werte['boden']:>12.3f}{werte['fenster'] / werte['leer']:>12.3f}"
          + f"{werte['fenster2026'] / werte['fenster']:>12.3f}")

print()
print(f"{'':<34}{'Fenster':>12}{'Boden':>12}{'leer':>12}{'F 1988–2026':>12}{'F/Boden':>12}"
      f"{'F/leer':>12}{'2026/F':>12}")
zeile("Wandzeit, Median (hyperfine)", hf_wand)
zeile("Rechenzeit, Mittel (hyperfine)", hf_cpu)
zeile(f"Wandzeit, Median ({laeufe} im Wechsel)", wand)
zeile(f"Rechenzeit, Median ({laeufe} im Wechsel)", cpu)
print(f"{'Spitzenspeicher (time -v, Median)':<34}"
      + "".join(f"{spitze_kib[n] / 1024:>8.1f} MiB" for n in programme)
      + f"{(spitze_kib['fenster'] - spitze_kib['boden']) / 1024:>+8.1f} MiB"
      + f"{(spitze_kib['fenster'] - spitze_kib['leer']) / 1024:>+8.1f} MiB"
      + f"{(spitze_kib['fenster2026'] - spitze_kib['fenster']) / 1024:>+8.1f} MiB")
print("Ziel gegen den Boden: Wand- und Rechenzeit höchstens 1,05, Speicher höchstens +1,0 MiB")
print("Ziel mit der Tabelle 1988–2026 gegen die eingebaute: höchstens 1,05")
PY
