// node bench/web/punkte_messen.mjs build/web/web/seite
// Time of one call of the web module under Node: punkte by designation and by NR, the tolerant
// time reader, and one target time. Median, smallest and largest of 31 rounds.
import path from 'node:path';
import { pathToFileURL } from 'node:url';

const seite = process.argv[2] ?? 'build/web/web/seite';
const { laden } = await import(pathToFileURL(path.resolve(seite, 'tessaro.mjs')));
const tessaro = await laden();
const HINDERNIS = 'RW2014 -E- AK 12 * 50m Hindernisschwimmen';

// Microseconds per call, one value per round.
function messen(aufruf, aufrufeJeRunde, runden = 31) {
  for (let i = 0; i < aufrufeJeRunde; ++i) aufruf();
  const werte = [];
  for (let r = 0; r < runden; ++r) {
    const anfang = process.hrtime.bigint();
    for (let i = 0; i < aufrufeJeRunde; ++i) aufruf();
    werte.push(Number(process.hrtime.bigint() - anfang) / 1000 / aufrufeJeRunde);
  }
  return werte.sort((a, b) => a - b);
}

const faelle = [
  ['punkte(Bezeichnung, "0:35,00", 2)', () => tessaro.punkte(HINDERNIS, '0:35,00', 2), 20000],
  ['punkte(0, "0:35,00", 0)', () => tessaro.punkte(0, '0:35,00', 0), 20000],
  ['zeitLesen("35,5")', () => tessaro.zeitLesen('35,5'), 20000],
  ['zeit(Bezeichnung, "1000")', () => tessaro.zeit(HINDERNIS, '1000'), 1, 11],
];
console.log('Aufruf                                 Median µs   kleinster   größter');
for (const [name, aufruf, anzahl, runden] of faelle) {
  const werte = messen(aufruf, anzahl, runden);
  const f = (x) => x.toFixed(2).padStart(11);
  console.log(`${name.padEnd(38)} ${f(werte[werte.length >> 1])} ${f(werte[0])} ${f(werte.at(-1))}`);
}
