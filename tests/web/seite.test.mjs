// The page as a person uses it, in Debian's headless chromium: choose a discipline step by step,
// type times and penalty points, read the points; that its choices and texts are the module's;
// what the page keeps between visits, how it takes a new table, and what a phone with a large text
// size or a dark scheme sees. Screenshots at phone and desktop size, light and dark, go to
// TESSARO_BILDER.
import assert from 'node:assert/strict';
import { copyFile, cp, mkdir, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';
import { csvLesen } from './Csv.mjs';
import { CHROMIUM_ARGUMENTE, serverStarten } from './Server.mjs';

const SEITE = process.env.TESSARO_SEITE;
// The page's own module, under Node: what the page must show.
const MODUL = await (await import(pathToFileURL(path.join(SEITE, 'tessaro.mjs')))).laden();
const TELEFON = { width: 360, height: 740 };
const SCHREIBTISCH = { width: 1366, height: 768 };
const HINDERNIS = 'RW2014 -E- AK 12 * 50m Hindernisschwimmen';

// The table's oldest and newest year as its CSV sources hold them (JAHR is their first column),
// so that a new year needs no edit here.
async function tabellenjahre() {
  const jahre = [];
  for (const quelle of process.env.TESSARO_TABELLENQUELLEN.split(path.delimiter)) {
    const [kopf, ...zeilen] = (await readFile(quelle, 'utf8')).split(/\r?\n/).filter((z) => z !== '');
    assert.match(kopf, /^JAHR,/);
    jahre.push(...zeilen.map((z) => Number(z.slice(0, z.indexOf(',')))));
  }
  return { aeltestes: Math.min(...jahre), neuestes: Math.max(...jahre) };
}
const JAHRE = await tabellenjahre();
const TABELLE_JAHRE = `Wertungstabellen ${JAHRE.aeltestes}–${JAHRE.neuestes}`;

let browser;
let server;

before(async () => {
  browser = await chromium.launch({ executablePath: process.env.TESSARO_CHROMIUM, args: CHROMIUM_ARGUMENTE });
  server = await serverStarten(SEITE);
  await mkdir(process.env.TESSARO_BILDER, { recursive: true });
});

// A failed check must not leave the browser or the server holding the test run open.
after(async () => {
  await browser?.close();
  await server?.schliessen();
});

async function oeffnen(t, { adresse = server.adresse, ...optionen } = {}) {
  const kontext = await browser.newContext({ viewport: TELEFON, locale: 'de-DE', ...optionen });
  t.after(() => kontext.close());
  const seite = await kontext.newPage();
  await seite.goto(adresse);
  await bereit(seite);
  return seite;
}

const bereit = (seite) => seite.waitForSelector('#auswahl:not([disabled])');

async function waehlen(seite, jahr, art, altersklasse, disziplin) {
  await seite.selectOption('#jahr', jahr);
  await seite.selectOption('#art', { label: art });
  await seite.selectOption('#altersklasse', altersklasse);
  if (disziplin) {
    await seite.selectOption('#disziplin', { label: disziplin });
  }
}

const hindernisWaehlen = (seite) => waehlen(seite, '2014', 'Einzel', 'AK 12', '50m Hindernisschwimmen');
const punkte = async (seite) => [await seite.textContent('#punkte-w'), await seite.textContent('#punkte-m')];
const zeile = (n) => `#mehrkampf-tabelle tbody tr:nth-child(${n})`;
const zeilenPunkte = (seite, anzahl) => Promise.all(
  Array.from({ length: anzahl }, (_, i) => seite.textContent(`${zeile(i + 1)} td.punkte`)));

async function bild(seite, name) {
  await seite.screenshot({ path: path.join(process.env.TESSARO_BILDER, name), fullPage: true });
}

test('Punkte, Strafpunkte, Mehrkampf und offline auf dem Telefon', async (t) => {
  const eigenerServer = await serverStarten(SEITE);
  t.after(eigenerServer.schliessen);
  const seite = await oeffnen(t, { adresse: eigenerServer.adresse });
  // The table reaches the sources' newest year, which comes first.
  assert.equal(await seite.inputValue('#jahr'), String(JAHRE.neuestes));
  assert.equal(await seite.textContent('#jahr option:last-child'), String(JAHRE.aeltestes));
  assert.match(await seite.textContent('#tabelle-stand'), new RegExp(`^${TABELLE_JAHRE}, Stand \\d\\d\\.\\d\\d\\.\\d{4}$`));
  await hindernisWaehlen(seite);

  await seite.fill('#zeit', '0:35,00');
  assert.deepEqual(await punkte(seite), ['900,72', '853,44']);
  assert.equal(await seite.textContent('#punkte-titel'), HINDERNIS);
  assert.equal(await seite.textContent('#v1'), '31,90 / 30,52');
  assert.equal(await seite.textContent('#v1-bedeutung'), 'REC-Werte');
  assert.equal(await seite.textContent('#v1-zeit'), '0:31,90 / 0:30,52');
  assert.equal(await seite.textContent('#ak'), 'AK 12');
  assert.equal(await seite.isVisible('#sp-hinweis'), false);

  await seite.fill('#strafpunkte', '2');
  assert.deepEqual(await punkte(seite), ['898,72', '851,44']);
  assert.equal(await seite.textContent('#sp-hinweis'), 'SP: 2');
  assert.equal(await seite.isVisible('#sp-hinweis'), true);

  for (const getippt of ['3500', '35,00', '35.00', '0:35', ' 0:35,0 ']) {
    await seite.fill('#zeit', getippt);
    assert.deepEqual(await punkte(seite), ['898,72', '851,44'], getippt);
  }
  await seite.fill('#zeit', '0:3x,00');
  assert.deepEqual(await punkte(seite), ['–', '–']);
  assert.match(await seite.textContent('#punkte-fehler'), /^Zeit „0:3x,00“ ist keine Zeit/);
  assert.equal(await seite.getAttribute('#zeit', 'aria-invalid'), 'true');
  await seite.fill('#zeit', '0:35,00');
  assert.equal(await seite.textContent('#punkte-fehler'), '');

  await seite.click('#reiter-mehrkampf');
  assert.equal(await seite.isVisible('#disziplin'), false);
  assert.equal(await seite.textContent('#mehrkampf-titel'), 'Mehrkampf RW2014 -E- AK 12');
  await seite.selectOption('#geschlecht', 'm');
  assert.equal(await seite.textContent(`${zeile(1)} th`), '50m Hindernisschwimmen');
  await seite.fill(`${zeile(1)} td.zeit input`, '3500');
  await seite.fill(`${zeile(2)} td.zeit input`, '0:3x');
  assert.deepEqual(await zeilenPunkte(seite, 2), ['853,44', '']);
  assert.match(await seite.textContent('#mehrkampf-fehler'), /^50m Kombiniertes Schwimmen: Zeit „0:3x“ ist keine Zeit/);
  assert.equal(await seite.textContent('#mehrkampf-summen'), 'Summe der besten 3 Disziplinen853,44');
  // Four of six disciplines of a group in which the best three count: the weakest drops out.
  // The points are rspunkte rangliste's for the same times.
  await waehlen(seite, '2026', 'Einzel', 'AK 15/16');
  await seite.selectOption('#geschlecht', 'w');
  for (const [n, zeit] of [[1, '2:30'], [2, '4500'], [3, '1:05,00'], [4, '1:30,0']]) {
    await seite.fill(`${zeile(n)} td.zeit input`, zeit);
  }
  assert.deepEqual(await zeilenPunkte(seite, 5), ['862,94', '740,60', '765,44', '785,57', '']);
  assert.equal(await seite.textContent('#mehrkampf-summen dt'), 'Summe der besten 3 Disziplinen');
  assert.equal(await seite.textContent('#mehrkampf-summen dd'), '2.413,95');
  assert.equal(await seite.textContent('#mehrkampf-fehler'), '');

  await seite.click('#reiter-zielzeit');
  await hindernisWaehlen(seite);
  assert.equal(await seite.textContent('#ziel-titel'), HINDERNIS);
  await seite.fill('#zielpunkte', '1000');
  assert.equal(await seite.textContent('#ziel-w'), '0:31,90');
  assert.equal(await seite.textContent('#ziel-m'), '0:30,52');

  // Offline: once the service worker holds the files, the page needs no server.
  await seite.evaluate(() => navigator.serviceWorker.ready);
  await seite.waitForFunction(() => navigator.serviceWorker.controller !== null);
  await eigenerServer.schliessen();
  await seite.reload();
  await bereit(seite);
  await seite.click('#reiter-punkte');
  await seite.fill('#zeit', '0:35,00');
  await seite.fill('#strafpunkte', '');
  assert.deepEqual(await punkte(seite), ['900,72', '853,44']);
});

test('Zeiten werden wie auf der Stoppuhr gelesen und so gezeigt', async (t) => {
  const seite = await oeffnen(t);
  await hindernisWaehlen(seite);
  for (const [getippt, gelesen] of [['3550', '0:35,50'], ['135', '0:01,35'], ['12345', '1:23,45'],
    ['75,3', '1:15,30'], [' 0:35.5 ', '0:35,50'], ['35', '0:00,35']]) {
    await seite.fill('#zeit', getippt);
    assert.equal(await seite.textContent('#zeit-gelesen'), `= ${gelesen}`, getippt);
  }
  // The points are those of the time shown.
  await seite.fill('#zeit', '3550');
  const gelesenePunkte = await punkte(seite);
  await seite.fill('#zeit', '0:35,50');
  assert.deepEqual(await punkte(seite), gelesenePunkte);

  await seite.click('#reiter-mehrkampf');
  await seite.fill(`${zeile(1)} td.zeit input`, '  3500 ');
  assert.equal(await seite.textContent(`${zeile(1)} .gelesen`), '= 0:35,00');
  assert.equal(await seite.textContent(`${zeile(1)} td.punkte`), '900,72');
  await seite.fill(`${zeile(1)} td.zeit input`, '');
  assert.equal(await seite.textContent(`${zeile(1)} .gelesen`), '');
});

test('beim Tippen weder Fehlermeldung noch Springen, danach schon', async (t) => {
  const seite = await oeffnen(t);
  await hindernisWaehlen(seite);
  const lage = async () => (await seite.locator('#punkte-w').boundingBox()).y;
  await seite.focus('#zeit');
  const anfangs = await lage();
  for (const zeichen of '1:05,3') {
    await seite.keyboard.type(zeichen);
    const stand = await seite.inputValue('#zeit');
    assert.equal(await seite.textContent('#punkte-fehler'), '', stand);
    assert.equal(await seite.getAttribute('#zeit', 'aria-invalid'), 'false', stand);
    assert.equal(await lage(), anfangs, stand);
  }
  assert.equal(await seite.textContent('#zeit-gelesen'), '= 1:05,30');
  // A character after which no time can follow shows at once.
  await seite.keyboard.type('x');
  assert.match(await seite.textContent('#punkte-fehler'), /^Zeit „1:05,3x“ ist keine Zeit/);
  assert.equal(await seite.getAttribute('#zeit', 'aria-invalid'), 'true');
  // A beginning left behind shows once the field is left.
  await seite.fill('#zeit', '1:');
  assert.equal(await seite.textContent('#punkte-fehler'), '');
  assert.deepEqual(await punkte(seite), ['–', '–']);
  await seite.press('#zeit', 'Tab');
  assert.match(await seite.textContent('#punkte-fehler'), /^Zeit „1:“ ist keine Zeit/);
  // The same for penalty points.
  await seite.fill('#zeit', '0:35,00');
  await seite.fill('#strafpunkte', '-');
  assert.equal(await seite.textContent('#punkte-fehler'), '');
  await seite.press('#strafpunkte', 'Tab');
  assert.match(await seite.textContent('#punkte-fehler'), /^Strafpunkte „-“/);
  // A long text is quoted with at most 40 of its characters.
  await seite.fill('#strafpunkte', '');
  await seite.fill('#zeit', `1:${'0'.repeat(30)}x${'7'.repeat(60)}`);
  const zitat = (await seite.textContent('#punkte-fehler')).match(/„(.*)“/)[1];
  assert.ok([...zitat].length <= 41 && zitat.startsWith('1:000'), zitat);
  assert.doesNotMatch(zitat, /7{10}/);

  // A row of the Mehrkampf sheet waits as well.
  await seite.click('#reiter-mehrkampf');
  await seite.focus(`${zeile(1)} td.zeit input`);
  await seite.keyboard.type('0:3');
  assert.equal(await seite.textContent('#mehrkampf-fehler'), '');
  await seite.press(`${zeile(1)} td.zeit input`, 'Tab');
  assert.match(await seite.textContent('#mehrkampf-fehler'), /^50m Hindernisschwimmen: Zeit „0:3“/);
});

test('Auswahl und Eingaben bleiben über Ansichten, Jahre, Neuladen und Verweise', async (t) => {
  const seite = await oeffnen(t);
  await hindernisWaehlen(seite);
  await seite.fill('#zeit', '3500');
  await seite.fill('#strafpunkte', '2');
  await seite.click('#reiter-mehrkampf');
  await seite.fill(`${zeile(2)} td.zeit input`, '4210');
  await seite.fill(`${zeile(3)} td.sp input`, '1');
  await seite.click('#reiter-zielzeit');
  await seite.fill('#zielpunkte', '900');
  await seite.click('#reiter-punkte');
  assert.equal(await seite.inputValue('#zeit'), '3500');

  // Another year and back, also one without age classes: the choice returns.
  await seite.selectOption('#jahr', '2015');
  await seite.selectOption('#jahr', '1995');
  assert.equal(await seite.inputValue('#altersklasse'), 'alle Altersklassen');
  await seite.selectOption('#jahr', '2014');
  const wahl = async () => Promise.all(['#jahr', '#art', '#altersklasse'].map((id) => seite.inputValue(id))
    .concat(seite.$eval('#disziplin', (s) => s.selectedOptions[0].textContent)));
  assert.deepEqual(await wahl(), ['2014', 'E', 'AK 12', '50m Hindernisschwimmen']);
  const bogen = async () => Promise.all([1, 2, 3].flatMap((n) => [`${zeile(n)} td.zeit input`, `${zeile(n)} td.sp input`]
    .map((feld) => seite.inputValue(feld))));
  assert.deepEqual(await bogen(), ['', '', '4210', '', '', '1']);

  // Reloading: everything as it was, the view included.
  await seite.click('#reiter-mehrkampf');
  await seite.reload();
  await bereit(seite);
  assert.equal(await seite.isVisible('#ansicht-mehrkampf'), true);
  assert.deepEqual(await wahl(), ['2014', 'E', 'AK 12', '50m Hindernisschwimmen']);
  assert.deepEqual(await bogen(), ['', '', '4210', '', '', '1']);
  assert.deepEqual([await seite.inputValue('#zeit'), await seite.inputValue('#strafpunkte'), await seite.inputValue('#zielpunkte')],
    ['3500', '2', '900']);
  await seite.click('#reiter-punkte');
  assert.deepEqual(await punkte(seite), ['898,72', '851,44']);

  // The address names the discipline and the view: a link opens them on another device.
  const adresse = new URL(seite.url());
  assert.equal(adresse.searchParams.get('disziplin'), HINDERNIS);
  const anderes = await oeffnen(t, { adresse: adresse.href });
  assert.equal(await anderes.isVisible('#ansicht-punkte'), true);
  assert.equal(await anderes.textContent('#punkte-titel'), HINDERNIS);
  assert.equal(await anderes.inputValue('#zeit'), '');

  // Leeren clears the sheet, for good.
  await seite.click('#reiter-mehrkampf');
  await seite.click('#mehrkampf-leeren');
  assert.deepEqual(await bogen(), ['', '', '', '', '', '']);
  assert.equal(await seite.textContent('#mehrkampf-summen'), '');
  await seite.reload();
  await bereit(seite);
  assert.deepEqual(await bogen(), ['', '', '', '', '', '']);
});

test('Mehrkampf: Strafpunkte je Zeile und die Kategorie, wo ein Jahr zwei hat', async (t) => {
  const seite = await oeffnen(t);
  await hindernisWaehlen(seite);
  await seite.fill('#zeit', '0:35,00');
  await seite.fill('#strafpunkte', '2');
  const mitStrafpunkten = await punkte(seite);
  await seite.click('#reiter-mehrkampf');
  await seite.fill(`${zeile(1)} td.zeit input`, '0:35,00');
  await seite.fill(`${zeile(1)} td.sp input`, '2');
  assert.equal(await seite.textContent(`${zeile(1)} td.punkte`), mitStrafpunkten[0]);
  await seite.selectOption('#geschlecht', 'm');
  assert.equal(await seite.textContent(`${zeile(1)} td.punkte`), mitStrafpunkten[1]);
  await seite.fill(`${zeile(1)} td.sp input`, '-1');
  assert.equal(await seite.textContent(`${zeile(1)} td.punkte`), '0,00');

  // 2007 ranks RW and DP, both with a 200m Hindernisschwimmen in the open age class.
  await waehlen(seite, '2007', 'Einzel', 'offene AK');
  const namen = await seite.$$eval('#mehrkampf-tabelle tbody th', (zellen) => zellen.map((z) => z.textContent));
  assert.ok(namen.includes('200m Hindernisschwimmen (RW)') && namen.includes('200m Hindernisschwimmen (DP)'), namen.join());
  assert.ok(namen.every((name) => / \((RW|DP)\)$/.test(name)), namen.join());
  const nr = (name) => namen.indexOf(name) + 1;
  await seite.fill(`${zeile(nr('200m Hindernisschwimmen (RW)'))} td.zeit input`, '2:10,00');
  await seite.fill(`${zeile(nr('200m Hindernisschwimmen (DP)'))} td.zeit input`, '2:10,00');
  const summen = await seite.$$eval('#mehrkampf-summen dt', (dt) => dt.map((d) => d.textContent));
  assert.deepEqual(summen.map((s) => s.replace(/^.*\(/, '')), ['RW2007 -E- offene AK)', 'DP2007 -E- offene AK)']);
  await bild(seite, 'mehrkampf-2007-360x740.png');
});

test('ohne getippte Zeit keine Punkte, V1 als Zeit nur für Rekordzeiten, negative Strafpunkte erklärt', async (t) => {
  const seite = await oeffnen(t);
  assert.deepEqual(await punkte(seite), ['–', '–']);
  assert.notEqual(await seite.textContent('#v1'), '–');
  await hindernisWaehlen(seite);
  assert.deepEqual(await punkte(seite), ['–', '–']);
  assert.equal(await seite.isVisible('#v1-zeit'), true);
  await seite.fill('#zeit', '0:35,00');
  await seite.fill('#strafpunkte', '-1');
  assert.deepEqual(await punkte(seite), ['0,00', '0,00']);
  assert.equal(await seite.textContent('#sp-grund'), 'Negative Strafpunkte ergeben 0 Punkte.');
  await seite.fill('#strafpunkte', '');
  assert.equal(await seite.textContent('#sp-grund'), '');
  // Ideal points are no time.
  await waehlen(seite, '1995', 'Einzel', 'alle Altersklassen', '50m Schwimmen in Bauchlage -Freistil-');
  assert.equal(await seite.textContent('#v1-bedeutung'), 'Idealpunktzahl');
  assert.equal(await seite.isVisible('#v1-zeit'), false);
  await seite.click('#reiter-zielzeit');
  assert.deepEqual([await seite.textContent('#ziel-w'), await seite.textContent('#ziel-m')], ['–', '–']);
});

// The choices are the module's groups under its names; the sum, the reason for 0 points, the V1
// time and an unreachable target time are worded as the module words them.
test('Wertungen, Summen und Texte zeigt die Seite, wie das Modul sie nennt', async (t) => {
  const gruppen = MODUL.gruppen();
  const disziplinen = MODUL.auswahl();
  const seite = await oeffnen(t);
  const optionen = (id) => seite.$$eval(`${id} option`, (liste) => liste.map((o) => [o.value, o.textContent]));
  const eindeutig = (paare) => [...new Map(paare)];
  for (const jahr of [String(JAHRE.neuestes), '2007', '1995']) {
    await seite.selectOption('#jahr', jahr);
    const imJahr = gruppen.filter((g) => String(g.jahr) === jahr);
    assert.deepEqual(await optionen('#art'), eindeutig(imJahr.map((g) => [g.art, g.art_text])), jahr);
    for (const [art] of await optionen('#art')) {
      await seite.selectOption('#art', art);
      const klassen = imJahr.filter((g) => g.art === art);
      assert.deepEqual(await optionen('#altersklasse'), eindeutig(klassen.map((g) => [g.altersklasse, g.altersklasse])));
      const gewaehlt = klassen.filter((g) => g.altersklasse === klassen.at(-1).altersklasse);
      await seite.selectOption('#altersklasse', gewaehlt[0].altersklasse);
      const nummern = gewaehlt.flatMap((g) => g.disziplinen);
      assert.deepEqual((await optionen('#disziplin')).map(([nr]) => Number(nr)), nummern, `${jahr} ${art}`);
      assert.equal(await seite.textContent('#mehrkampf-titel'), `Mehrkampf ${gewaehlt.map((g) => g.wertung).join(' / ')}`);
    }
  }

  await seite.click('#reiter-mehrkampf');
  await waehlen(seite, String(JAHRE.neuestes), 'Einzel', 'AK 15/16');
  const erste = await seite.textContent(`${zeile(1)} th`);
  await seite.fill(`${zeile(1)} td.zeit input`, '2:30,00');
  const block = MODUL.mehrkampf(`RW${JAHRE.neuestes} -E- AK 15/16`, await seite.inputValue('#geschlecht'), { [erste]: '2:30,00' });
  assert.deepEqual([await seite.textContent('#mehrkampf-summen dt'), await seite.textContent('#mehrkampf-summen dd')],
    [block.summe_text, MODUL.punkteText(block.plaetze[0].summe)]);

  await seite.click('#reiter-punkte');
  for (const bezeichnung of [HINDERNIS, 'RW1995 -E- 50m Schwimmen in Bauchlage -Freistil-']) {
    const d = disziplinen.find((kandidat) => kandidat.bezeichnung === bezeichnung);
    const g = gruppen.find((kandidat) => kandidat.disziplinen.includes(d.nr));
    await waehlen(seite, String(g.jahr), g.art_text, g.altersklasse, d.name);
    await seite.fill('#zeit', '0:35,00');
    await seite.fill('#strafpunkte', '-2');
    const e = MODUL.punkte(bezeichnung, '0:35,00', -2);
    assert.equal(await seite.isVisible('#v1-zeit'), e.v1_ist_zeit, bezeichnung);
    assert.equal(await seite.textContent('#v1'), `${MODUL.punkteText(e.v1_w)} / ${MODUL.punkteText(e.v1_m)}`);
    assert.equal(await seite.textContent('#sp-grund'), MODUL.strafpunkteLesen('-2').sp_grund);
  }
  await hindernisWaehlen(seite);
  await seite.click('#reiter-zielzeit');
  await seite.fill('#zielpunkte', '3000');
  assert.deepEqual([await seite.textContent('#ziel-w'), await seite.textContent('#ziel-m')],
    [MODUL.zeitText(null), MODUL.zeitText(null)]);
  await seite.fill('#zielpunkte', '900');
  const ziel = MODUL.zeit(HINDERNIS, '900');
  assert.deepEqual([await seite.textContent('#ziel-w'), await seite.textContent('#ziel-m')],
    [MODUL.zeitText(ziel.zeit_w), MODUL.zeitText(ziel.zeit_m)]);
});

test('der volle Name der Disziplin steht über den Ergebnissen', async (t) => {
  const seite = await oeffnen(t);
  await waehlen(seite, '2010', 'Einzel', 'offene AK', '100m Retten einer Puppe mit Flossen und Rettungsgurt');
  const titel = seite.locator('#punkte-titel');
  assert.equal(await titel.textContent(), 'RW2010 -E- offene AK * 100m Retten einer Puppe mit Flossen und Rettungsgurt');
  // The closed choice cuts this name at 360 px; the heading shows all of it.
  assert.ok(await seite.$eval('#disziplin', (s) => s.scrollWidth > s.clientWidth || s.selectedOptions[0].textContent.length > 40));
  assert.ok(await titel.evaluate((h) => h.scrollWidth <= h.clientWidth));
  const box = await titel.boundingBox();
  const ergebnis = await seite.locator('#punkte-w').boundingBox();
  assert.ok(box.y + box.height <= ergebnis.y);
});

test('jede Disziplin der AK 90 ist über die Auswahl erreichbar', async (t) => {
  // The class's names per year, as the table's CSV sources hold them.
  const erwartet = new Map();
  for (const quelle of process.env.TESSARO_TABELLENQUELLEN.split(path.delimiter)) {
    const [kopf, ...zeilen] = csvLesen(await readFile(quelle, 'utf8'), ',');
    const [jahr, ak, name] = ['JAHR', 'AK', 'NAME'].map((spalte) => kopf.indexOf(spalte));
    for (const zeile of zeilen.filter((z) => z[ak] === 'AK 90')) {
      erwartet.set(zeile[jahr], [...(erwartet.get(zeile[jahr]) ?? []), zeile[name]]);
    }
  }
  assert.ok(erwartet.size > 0);
  const seite = await oeffnen(t);
  for (const [jahr, namen] of erwartet) {
    await waehlen(seite, jahr, 'Einzel', 'AK 90');
    const angeboten = await seite.$$eval('#disziplin option', (optionen) => optionen.map((o) => o.textContent));
    assert.deepEqual(angeboten.toSorted(), namen.toSorted(), jahr);
    for (const disziplin of namen) {
      await seite.selectOption('#disziplin', { label: disziplin });
      assert.equal(await seite.textContent('#punkte-titel'), `RW${jahr} -E- AK 90 * ${disziplin}`);
    }
  }
});

// Counts the answers with a body per file: each file may come once.
function vollstaendigeAntworten(protokoll) {
  const anzahl = new Map();
  for (const [pfad, status] of protokoll.filter(([, status]) => status === 200)) {
    anzahl.set(pfad, (anzahl.get(pfad) ?? 0) + 1);
  }
  return anzahl;
}

test('eine neue Tabellendatei auf dem Server erreicht wiederkehrende Besucher', async (t) => {
  // A copy of the page, whose table is replaced the way an operator would.
  const ordner = await mkdtemp(path.join(os.tmpdir(), 'tessaro-seite-'));
  t.after(() => rm(ordner, { recursive: true, force: true }));
  await cp(SEITE, ordner, { recursive: true });
  const kopie = await serverStarten(ordner);
  t.after(kopie.schliessen);
  const seite = await oeffnen(t, { adresse: kopie.adresse });
  await seite.evaluate(() => navigator.serviceWorker.ready);
  await seite.waitForFunction(() => navigator.serviceWorker.controller !== null);
  // Installing the worker downloads nothing that the page had already fetched.
  const doppelt = [...vollstaendigeAntworten(kopie.protokoll)].filter(([, anzahl]) => anzahl > 1);
  assert.deepEqual(doppelt, []);
  assert.ok((await seite.textContent('#tabelle-stand')).startsWith(TABELLE_JAHRE));

  await copyFile(process.env.TESSARO_PRUEFTABELLE, path.join(ordner, 'tessaro.cds'));
  // The next visit still starts from the kept table, finds the new one and offers it.
  await seite.reload();
  await bereit(seite);
  await seite.waitForSelector('#neuigkeit:not([hidden])');
  assert.equal((await seite.textContent('#neuigkeit')).replace(/\s+/g, ' ').trim(), 'Neue Tabelle – neu laden');
  await seite.click('#neu-laden');
  await bereit(seite);
  // That table was built without a stand.
  assert.equal(await seite.textContent('#tabelle-stand'), 'Wertungstabellen 2014');
  assert.equal(await seite.locator('#disziplin option').count(), 2);
  // Without network the new table stays.
  await kopie.schliessen();
  await seite.reload();
  await bereit(seite);
  assert.equal(await seite.locator('#disziplin option').count(), 2);
});

// Contrast ratio of two CSS colours "rgb(r, g, b)".
function kontrast(a, b) {
  const leuchtdichte = (farbe) => {
    const [r, g, bl] = farbe.match(/\d+(\.\d+)?/g).slice(0, 3).map((wert) => {
      const anteil = Number(wert) / 255;
      return anteil <= 0.03928 ? anteil / 12.92 : ((anteil + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * bl;
  };
  const [hell, dunkel] = [leuchtdichte(a), leuchtdichte(b)].sort((x, y) => y - x);
  return (hell + 0.05) / (dunkel + 0.05);
}

// Every visible field, choice and button with its outline colour, its own background and the
// background around it.
const UMRISSE = () => [...document.querySelectorAll('input, select, button:not([role="tab"])')]
  .filter((feld) => feld.offsetParent !== null)
  .map((feld) => {
    let umgebung = feld.parentElement;
    while (getComputedStyle(umgebung).backgroundColor === 'rgba(0, 0, 0, 0)' && umgebung.parentElement) {
      umgebung = umgebung.parentElement;
    }
    const stil = getComputedStyle(feld);
    return [feld.id || feld.outerHTML.slice(0, 40), stil.borderTopColor, stil.backgroundColor, getComputedStyle(umgebung).backgroundColor];
  });

test('große Schrift, Kontrast, Tastatur, Überschriften und Symbole', async (t) => {
  // 150 % text size on a 360 px phone: nothing scrolls sideways in any view.
  const kontext = await browser.newContext({ viewport: TELEFON, locale: 'de-DE' });
  t.after(() => kontext.close());
  const seite = await kontext.newPage();
  const cdp = await kontext.newCDPSession(seite);
  await cdp.send('Page.setFontSizes', { fontSizes: { standard: 24, fixed: 20 } });
  await seite.goto(server.adresse);
  await bereit(seite);
  await waehlen(seite, '2010', 'Einzel', 'offene AK', '100m Retten einer Puppe mit Flossen und Rettungsgurt');
  await seite.fill('#zeit', '0:45,00');
  await seite.fill('#strafpunkte', '-1');
  await seite.click('#reiter-mehrkampf');
  await seite.fill(`${zeile(1)} td.zeit input`, '2:10,00');
  await seite.fill(`${zeile(1)} td.sp input`, '12');
  await seite.click('#reiter-rangliste');
  await seite.waitForSelector('#rangliste-waehlen:not([disabled])');
  await seite.setInputFiles('#rangliste-datei', path.join(import.meta.dirname, 'listen', 'kurz.csv'));
  await seite.waitForSelector('#rangliste-bloecke table');
  for (const ansicht of ['punkte', 'mehrkampf', 'zielzeit', 'rangliste']) {
    await seite.click(`#reiter-${ansicht}`);
    const [schrift, breite, sichtbar] = await seite.evaluate(() => [getComputedStyle(document.body).fontSize,
      document.documentElement.scrollWidth, document.documentElement.clientWidth]);
    // The view's heading at the top of the screen. Playwright's screenshot, and the browser's of
    // the whole page, reset the text size; the browser's of the screen does not.
    await seite.evaluate((id) => document.getElementById(id).querySelector('h2').scrollIntoView(), `ansicht-${ansicht}`);
    const { data } = await cdp.send('Page.captureScreenshot', { format: 'png' });
    await writeFile(path.join(process.env.TESSARO_BILDER, `${ansicht}-360-schrift150.png`), Buffer.from(data, 'base64'));
    assert.equal(schrift, '24px');
    assert.ok(breite <= sichtbar, `${ansicht}: ${breite} > ${sichtbar}`);
  }

  // Outlines of the controls stand out at least 3:1 from their fill and surroundings.
  for (const farbe of ['light', 'dark']) {
    const schema = await oeffnen(t, { colorScheme: farbe });
    await schema.click('#reiter-mehrkampf');
    for (const [id, umriss, fuellung, umgebung] of await schema.evaluate(UMRISSE)) {
      assert.ok(kontrast(umriss, fuellung) >= 3 && kontrast(umriss, umgebung) >= 3, `${farbe} ${id}: ${umriss} ${fuellung} ${umgebung}`);
    }
  }

  // Number keys for times; one heading per view; Home and End on the tabs.
  assert.deepEqual(await seite.$$eval('#zeit, #mehrkampf-tabelle td.zeit input', (felder) => [...new Set(felder.map((f) => f.inputMode))]), ['decimal']);
  assert.deepEqual(await seite.$$eval('[role="tabpanel"]', (ansichten) => ansichten.map((a) => a.querySelectorAll('h1, h2, h3').length)), [1, 1, 1, 1]);
  await seite.focus('#reiter-punkte');
  await seite.keyboard.press('End');
  assert.equal(await seite.getAttribute('#reiter-rangliste', 'aria-selected'), 'true');
  assert.equal(await seite.evaluate(() => document.activeElement.id), 'reiter-rangliste');
  await seite.keyboard.press('Home');
  assert.equal(await seite.getAttribute('#reiter-punkte', 'aria-selected'), 'true');
  assert.equal(await seite.isVisible('#ansicht-punkte'), true);

  // Icons for installing: PNG in the sizes the manifest names, one maskable, Apple's beside them.
  const manifest = JSON.parse(await readFile(path.join(SEITE, 'manifest.webmanifest'), 'utf8'));
  const pngGroesse = async (datei) => {
    const kopf = await readFile(path.join(SEITE, datei));
    return `${kopf.readUInt32BE(16)}x${kopf.readUInt32BE(20)}`;
  };
  const pngs = manifest.icons.filter((symbol) => symbol.type === 'image/png');
  for (const symbol of pngs) {
    assert.equal(await pngGroesse(symbol.src), symbol.sizes, symbol.src);
  }
  assert.deepEqual(pngs.map((symbol) => `${symbol.sizes} ${symbol.purpose}`).sort(), ['192x192 any', '512x512 any', '512x512 maskable']);
  assert.equal(await pngGroesse(await seite.getAttribute('link[rel="apple-touch-icon"]', 'href')), '180x180');
});

test('Bildschirmfotos der drei Ansichten, Telefon und Schreibtisch, hell und dunkel', async (t) => {
  for (const [groesse, name] of [[TELEFON, '360'], [SCHREIBTISCH, '1366']]) {
    for (const farbe of ['light', 'dark']) {
      const seite = await oeffnen(t, { viewport: groesse, colorScheme: farbe });
      await hindernisWaehlen(seite);
      await seite.fill('#zeit', '3500');
      await seite.fill('#strafpunkte', '2');
      await bild(seite, `punkte-${name}-${farbe}.png`);
      await seite.click('#reiter-mehrkampf');
      await waehlen(seite, '2026', 'Einzel', 'AK 15/16');
      for (const [n, zeit] of [[1, '23000'], [2, '45,0'], [3, '1:05,00'], [4, '1:30,0'], [5, '1:0']]) {
        await seite.fill(`${zeile(n)} td.zeit input`, zeit);
      }
      await seite.fill(`${zeile(2)} td.sp input`, '2');
      await bild(seite, `mehrkampf-${name}-${farbe}.png`);
      await seite.click('#reiter-zielzeit');
      await seite.fill('#zielpunkte', '1000');
      await bild(seite, `zielzeit-${name}-${farbe}.png`);
    }
  }
});
