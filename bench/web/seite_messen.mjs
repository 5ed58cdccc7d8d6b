// node bench/web/seite_messen.mjs build/web/web/seite
// Time from navigation to the first points on the page in Debian's headless chromium: the first
// visit (nothing cached) and a later one (the service worker serves), 11 runs each; the page
// marks the moment it has shown its first answer of the calculator ("tessaro-erste-punkte"): the
// points of the first discipline, or their dashes while no time is typed, with V1 and formula. Each run opens a new
// window (nothing cached) and navigates once that window has finished starting (BrowserRuhe.mjs).
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { browserRuheAbwarten } from './BrowserRuhe.mjs';

// playwright-core is installed for the web tests (scripts/install-deps).
const hier = path.dirname(fileURLToPath(import.meta.url));
const { chromium } = createRequire(path.join(hier, '../../tests/web/package.json'))('playwright-core');
const { CHROMIUM_ARGUMENTE, serverStarten } = await import(path.join(hier, '../../tests/web/Server.mjs'));
const seite = process.argv[2] ?? 'build/web/web/seite';

const server = await serverStarten(seite);
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: CHROMIUM_ARGUMENTE });

const MARKEN = ['tessaro-geladen', 'tessaro-disziplinen', 'tessaro-erste-punkte'];

// Milliseconds from navigation to each mark.
async function erstePunkte(tab) {
  await tab.waitForFunction(() => performance.getEntriesByName('tessaro-erste-punkte').length > 0);
  return tab.evaluate((marken) => marken.map((m) => performance.getEntriesByName(m)[0].startTime), MARKEN);
}

const erste = [];
const spaetere = [];
for (let lauf = 0; lauf < 11; ++lauf) {
  const kontext = await browser.newContext({ viewport: { width: 360, height: 740 } });
  const tab = await kontext.newPage();
  await browserRuheAbwarten();
  await tab.goto(server.adresse);
  erste.push(await erstePunkte(tab));
  await tab.evaluate(() => navigator.serviceWorker.ready);
  await tab.waitForFunction(() => navigator.serviceWorker.controller !== null);
  await tab.goto(server.adresse);
  spaetere.push(await erstePunkte(tab));
  await kontext.close();
}
await browser.close();
await server.schliessen();

const median = (werte) => [...werte].sort((a, b) => a - b)[werte.length >> 1];
const zeile = (name, laeufe) => {
  const mediane = MARKEN.map((_, i) => median(laeufe.map((lauf) => lauf[i])).toFixed(0).padStart(8));
  const letzte = laeufe.map((lauf) => lauf.at(-1).toFixed(0)).join(' ');
  console.log(`${name.padEnd(16)}${mediane.join('')}   (erste Punkte je Lauf: ${letzte})`);
};
console.log('Navigation bis … (ms, Median aus 11 Läufen)');
console.log(`${''.padEnd(16)}${['geladen', 'Liste', 'Punkte'].map((s) => s.padStart(8)).join('')}`);
zeile('erster Besuch', erste);
zeile('späterer Besuch', spaetere);
