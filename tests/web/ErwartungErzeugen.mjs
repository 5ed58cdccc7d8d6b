// node ErwartungErzeugen.mjs RSPUNKTE TABELLE AUSGABE
// Asks rspunkte, built for this machine, what it answers with --json for every discipline of
// TABELLE at a few times each (and for target times of every 50th) and for the multi-event sum
// of one competitor in every group, and writes the questions with their answers to AUSGABE, for
// modul.test.mjs to put to the web module.
import { execFile } from 'node:child_process';
import { writeFile } from 'node:fs/promises';
import { availableParallelism } from 'node:os';
import path from 'node:path';
import { promisify } from 'node:util';

const [rspunkte, tabelle, ausgabe] = process.argv.slice(2);
const ausfuehren = promisify(execFile);

async function frage(...argumente) {
  const { stdout } = await ausfuehren(rspunkte, [...argumente, '--json', '--tabelle', tabelle],
    { maxBuffer: 64 * 1024 * 1024 });
  return JSON.parse(stdout);
}

const zeitText = (t) => `${Math.floor(t / 6000)}:${String(Math.floor((t % 6000) / 100)).padStart(2, '0')},${String(t % 100).padStart(2, '0')}`;

// Three times per discipline around the formula's regions: for record times the quadratic part,
// the linear part and beyond; for ideal points a time that leaves some and one that leaves none.
function zeitenFuer(d) {
  const v1 = d.variablen_w[0];
  const zeiten = d.methode === 2
    ? [Math.floor(v1 / 25) + 13, Math.floor(v1 / 12) + 7, Math.floor(v1 / 10) + 1]
    : [Math.floor(v1 * 1.37) + 1, Math.floor(v1 * 2.21) + 3, Math.floor(v1 * 2.63)];
  return zeiten.map((t) => Math.min(Math.max(t, 0), 599999));
}

// Runs the questions a few at a time, in order.
async function alle(fragen) {
  const antworten = new Array(fragen.length);
  let naechste = 0;
  const arbeiter = async () => {
    while (naechste < fragen.length) {
      const i = naechste++;
      antworten[i] = { frage: fragen[i], antwort: await frage(...fragen[i]) };
    }
  };
  await Promise.all(Array.from({ length: availableParallelism() + 1 }, arbeiter));
  return antworten;
}

const disziplinen = await frage('disziplinen');
const punkteFragen = disziplinen.flatMap((d) => zeitenFuer(d).map((t, i) => [
  'punkte', String(d.nr), zeitText(t), '--strafpunkte', String(i === 0 ? 2 : 0)]));
const zeitFragen = disziplinen.filter((d) => d.nr % 50 === 0).map((d) => [
  'zeit', String(d.nr), d.nr % 100 === 0 ? '1000' : '612,35', '--strafpunkte', '0']);

// One competitor per group and gender with times in most of the group's disciplines, ranked by
// rspunkte rangliste. The module's competitor has no name, so the expected answer has none.
async function mehrkampfFragen() {
  const starts = ['w', 'm'].flatMap((geschlecht) => disziplinen.filter((d) => d.nr % 5 !== 4).map((d) => ({
    name: JSON.stringify([d.kategorie, d.jahr, d.einzel, d.altersklasse]),
    geschlecht,
    d,
    zeit: zeitText(zeitenFuer(d)[d.nr % 3]),
  })));
  const feld = (text) => `"${text.replaceAll('"', '""')}"`;
  const liste = path.join(path.dirname(ausgabe), 'mehrkampf.csv');
  await writeFile(liste, ['Name;Geschlecht;Disziplin;Zeit', ...starts.map((s) => [s.name, s.geschlecht, s.d.bezeichnung, s.zeit]
    .map(feld).join(';'))].join('\n'));
  const bloecke = await frage('rangliste', liste);
  return bloecke.map((block) => {
    if (block.plaetze.length !== 1) {
      throw new Error(`${block.wertung}: ${block.plaetze.length} Teilnehmer statt einem`);
    }
    const zeiten = Object.fromEntries(starts
      .filter((s) => s.name === block.plaetze[0].name && s.geschlecht === block.geschlecht)
      .map((s) => [s.d.nr % 2 === 0 ? s.d.name : s.d.bezeichnung, s.zeit]));
    return {
      frage: [block.wertung, block.geschlecht, zeiten],
      antwort: { ...block, plaetze: [{ ...block.plaetze[0], name: '' }] },
    };
  });
}

const ergebnis = {
  disziplinen,
  punkte: await alle(punkteFragen),
  zeit: await alle(zeitFragen),
  mehrkampf: await mehrkampfFragen(),
};
await writeFile(ausgabe, JSON.stringify(ergebnis));
console.log(`${ausgabe}: ${ergebnis.punkte.length} Punkte-, ${ergebnis.zeit.length} Zeit- und `
  + `${ergebnis.mehrkampf.length} Mehrkampffragen`);
