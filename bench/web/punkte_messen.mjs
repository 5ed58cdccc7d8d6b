// node bench/web/punkte_messen.mjs build/web/web/seite
// Time of one call of the web module under Node: punkte by designation and by NR, the tolerant
// time reader, one target time and one multi-event sum. Median, smallest and largest of 31 rounds, as wall time and
// as the process's CPU time, which other work on a busy machine does not inflate as much.
import path from 'node:path';
import { pathToFileURL } from 'node:url';

const seite = process.argv[2] ?? 'build/web/web/seite';
const { laden } = await import(pathToFileURL(path.resolve(seite, 'tessaro.mjs')));
const tessaro = await laden();
const HINDERNIS = 'RW2014 -E- AK 12 * 50m Hindernisschwimmen';
// What the page's Mehrkampf view asks at every keystroke once three times are typed.
const MEHRKAMPF = {
  '50m Hindernisschwimmen': '0:35,00', '50m Kombiniertes Schwimmen': '1:00,00', '50m Flossenschwimmen': '0:40,00',
};

// Microseconds per call, one value per round: [wall times, CPU times], each sorted.
function messen(aufruf, aufrufeJeRunde, runden = 31) {
  for (let i = 0; i < aufrufeJeRunde; ++i) aufruf();
  const wand = [];
  const rechenzeit = [];
  for (let r = 0; r < runden; ++r) {
    const anfang = process.hrtime.bigint();
    const cpu = process.cpuUsage();
    for (let i = 0; i < aufrufeJeRunde; ++i) aufruf();
    const verbraucht = process.cpuUsage(cpu);
    wand.push(Number(process.hrtime.bigint() - anfang) / 1000 / aufrufeJeRunde);
    rechenzeit.push((verbraucht.user + verbraucht.system) / aufrufeJeRunde);
  }
  const sortiert = (werte) => werte.sort((a, b) => a - b);
  return [sortiert(wand), sortiert(rechenzeit)];
}

const faelle = [
  ['punkte(Bezeichnung, "0:35,00", 2)', () => tessaro.punkte(HINDERNIS, '0:35,00', 2), 20000],
  ['punkte(0, "0:35,00", 0)', () => tessaro.punkte(0, '0:35,00', 0), 20000],
  ['zeitLesen("35,5")', () => tessaro.zeitLesen('35,5'), 20000],
  ['zeit(Bezeichnung, "1000")', () => tessaro.zeit(HINDERNIS, '1000'), 1, 11],
  ['mehrkampf(Wertung, "w", 3 Zeiten)', () => tessaro.mehrkampf('RW2014 -E- AK 12', 'w', MEHRKAMPF), 200],
];
console.log(`${'Aufruf (µs)'.padEnd(34)}  Median kleinster größter | CPU: Median kleinster größter`);
const f = (x) => x.toFixed(2).padStart(9);
const spalten = (werte) => `${f(werte[werte.length >> 1])}${f(werte[0])}${f(werte.at(-1))}`;
for (const [name, aufruf, anzahl, runden] of faelle) {
  const [wand, rechenzeit] = messen(aufruf, anzahl, runden);
  console.log(`${name.padEnd(34)}${spalten(wand)} |     ${spalten(rechenzeit)}`);
}
