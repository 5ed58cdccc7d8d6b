// node bench/web/rangliste_messen.mjs build/web/web/seite [ZEILEN]
// Time from choosing a result list of ZEILEN rows (default 10,000) in the page's Rangliste view to
// the ranking on screen, in Debian's headless chromium, 11 runs: to the module's answer (from the
// worker), to the first tables drawn, to all tables set and drawn (target: under 1 s); and how
// long the page's main thread was blocked at most meanwhile (its longest task, which is how long a
// tap or a keystroke would have had to wait), as wall time and, from a trace of the browser, as
// CPU time, with the CPU time of the main thread and of the worker over the whole ranking. On a
// busy machine the wall times grow with the load, the CPU times hardly.
// The list: competitors of every age class of 2014, each swimming every discipline of the class,
// every fiftieth start disqualified, as bench/ranking/rangliste_messen.sh writes it.
import { mkdtemp, rm, writeFile } from 'node:fs/promises';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { browserRuheAbwarten } from './BrowserRuhe.mjs';

const hier = path.dirname(fileURLToPath(import.meta.url));
const { chromium } = createRequire(path.join(hier, '../../tests/web/package.json'))('playwright-core');
const { CHROMIUM_ARGUMENTE, serverStarten } = await import(path.join(hier, '../../tests/web/Server.mjs'));
const seite = process.argv[2] ?? 'build/web/web/seite';
const ZEILEN = Number(process.argv[3] ?? 10000);
const LAEUFE = 11;

// A small generator with a fixed seed, so that every run ranks the same list.
function zufall(start) {
  let zustand = start;
  return () => {
    zustand = (zustand * 1103515245 + 12345) % 2147483648;
    return zustand / 2147483648;
  };
}

async function listeSchreiben(datei) {
  const { laden } = await import(pathToFileURL(path.resolve(seite, 'tessaro.mjs')));
  const gruppen = new Map();
  for (const d of (await laden()).disziplinen().filter(({ jahr }) => jahr === 2014)) {
    const gruppe = d.bezeichnung.split(' * ')[0];
    gruppen.set(gruppe, [...(gruppen.get(gruppe) ?? []), d.bezeichnung]);
  }
  const namen = [...gruppen.keys()];
  const naechste = zufall(2014);
  const zeilen = ['Name;Gliederung;Geschlecht;Disziplin;Zeit'];
  for (let nummer = 0; zeilen.length <= ZEILEN; ++nummer) {
    for (const disziplin of gruppen.get(namen[nummer % namen.length])) {
      if (zeilen.length > ZEILEN) {
        break;
      }
      const zeit = 2500 + Math.floor(naechste() * 27500);
      const text = zeilen.length % 50 === 0 ? 'DQ'
        : `${Math.floor(zeit / 6000)}:${String(Math.floor(zeit / 100) % 60).padStart(2, '0')},${String(zeit % 100).padStart(2, '0')}`;
      zeilen.push(`Name ${nummer};DLRG Ortsgruppe ${nummer % 97};${nummer % 2 === 0 ? 'w' : 'm'};${disziplin};${text}`);
    }
  }
  await writeFile(datei, `${zeilen.join('\r\n')}\r\n`);
}

// The page's main thread and the worker in a trace of the browser, between the marks for the file
// chosen and the ranking shown: their tasks' CPU time, which the other work on a busy machine
// does not inflate as it inflates wall time.
function rechenzeiten(spur) {
  const ereignisse = JSON.parse(spur).traceEvents;
  const faeden = new Map();
  for (const e of ereignisse.filter(({ ph, name }) => ph === 'M' && name === 'thread_name')) {
    faeden.set(`${e.pid}:${e.tid}`, e.args.name);
  }
  const marke = (name) => ereignisse.find((e) => e.name === name);
  const anfang = marke('tessaro-rangliste-datei');
  const ende = marke('tessaro-rangliste-gezeigt');
  const aufgaben = (faden) => ereignisse.filter((e) => e.ph === 'X' && e.name === 'RunTask' && e.pid === anfang.pid
    && faeden.get(`${e.pid}:${e.tid}`) === faden && e.ts >= anfang.ts && e.ts <= ende.ts).map((e) => e.tdur / 1000);
  const seite = aufgaben('CrRendererMain');
  return [Math.max(...seite), seite.reduce((a, b) => a + b, 0), aufgaben('DedicatedWorker thread').reduce((a, b) => a + b, 0)];
}

// Milliseconds from choosing the file to each mark; the longest task of the main thread, as wall
// time (long tasks) and CPU time, and the CPU time of the main thread and of the worker.
async function messen(browser, tab, datei) {
  await tab.evaluate(() => {
    performance.clearMarks();
    window.tessaroLaengste = 0;
    new PerformanceObserver((liste) => {
      for (const eintrag of liste.getEntries()) {
        window.tessaroLaengste = Math.max(window.tessaroLaengste, eintrag.duration);
      }
    }).observe({ type: 'longtask' });
  });
  await browser.startTracing(tab, { categories: ['devtools.timeline', 'disabled-by-default-devtools.timeline', 'blink.user_timing'] });
  await tab.setInputFiles('#rangliste-datei', datei);
  await tab.waitForFunction(() => performance.getEntriesByName('tessaro-rangliste-gezeigt').length > 0);
  // The observer reports a task after it.
  await tab.evaluate(() => new Promise((weiter) => { setTimeout(weiter, 100); }));
  const spur = await browser.stopTracing();
  const wand = await tab.evaluate(() => {
    const zeit = (marke) => performance.getEntriesByName(marke)[0].startTime - performance.getEntriesByName('tessaro-rangliste-datei')[0].startTime;
    return [zeit('tessaro-rangliste-gerechnet'), zeit('tessaro-rangliste-erste'), zeit('tessaro-rangliste-gezeigt'),
      window.tessaroLaengste, document.querySelectorAll('#rangliste-bloecke tbody tr').length];
  });
  return [...wand, ...rechenzeiten(spur.toString())];
}

const ordner = await mkdtemp(path.join(os.tmpdir(), 'tessaro-rangliste-'));
const datei = path.join(ordner, 'ergebnisse.csv');
await listeSchreiben(datei);
const server = await serverStarten(seite);
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: CHROMIUM_ARGUMENTE });
const laeufe = [];
for (let lauf = 0; lauf < LAEUFE; ++lauf) {
  const kontext = await browser.newContext({ viewport: { width: 1366, height: 768 } });
  const tab = await kontext.newPage();
  await browserRuheAbwarten();
  await tab.goto(server.adresse);
  await tab.click('#reiter-rangliste');
  await tab.waitForSelector('#rangliste-waehlen:not([disabled])');
  await browserRuheAbwarten();
  laeufe.push(await messen(browser, tab, datei));
  await kontext.close();
}
await browser.close();
await server.schliessen();
await rm(ordner, { recursive: true });

const median = (werte) => [...werte].sort((a, b) => a - b)[werte.length >> 1];
const spalten = ['Modul', 'erste', 'alle', 'Aufgabe', 'CPU max', 'CPU Seite', 'CPU Worker'];
const wahl = [0, 1, 2, 3, 5, 6, 7];
console.log(`Rangliste aus ${ZEILEN} Zeilen (${laeufe[0][4]} Tabellenzeilen), ms, Median aus ${LAEUFE} Läufen`);
console.log('Datei gewählt bis … Antwort des Moduls, erste Tabellen gezeichnet, alle gezeichnet (Ziel: unter 1000);');
console.log('längste Aufgabe der Seite: Wandzeit und CPU-Zeit; CPU-Zeit der Seite und des Workers zusammen');
console.log(spalten.map((name) => name.padStart(11)).join(''));
console.log(wahl.map((i) => median(laeufe.map((lauf) => lauf[i])).toFixed(0).padStart(11)).join(''));
console.log(`alle je Lauf: ${laeufe.map((lauf) => lauf[2].toFixed(0)).join(' ')}`);
console.log(`Last (1 min): ${os.loadavg()[0].toFixed(1)} auf ${os.availableParallelism()} Kernen`);
