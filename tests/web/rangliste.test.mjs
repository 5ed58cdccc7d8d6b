// The Rangliste view in Debian's headless chromium, as an organiser uses it: a result list chosen
// or dropped as a file, the rows not ranked at the top, the tables, the downloads (byte for byte
// what rspunkte writes) and the print, checked on the PDF the browser makes (page.pdf) as poppler
// reads it. Screenshots, the PDFs and their pages as PNG go to TESSARO_BILDER.
// Environment: as seite.test.mjs, and TESSARO_LISTEN (ListenErwartungErzeugen.mjs's file),
// TESSARO_PDFTOTEXT and TESSARO_PDFTOPPM.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { mkdir, readFile, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { promisify } from 'node:util';
import { chromium } from 'playwright-core';
import { csvBloecke, wieCsv } from './Csv.mjs';
import { CHROMIUM_ARGUMENTE, serverStarten } from './Server.mjs';

const BILDER = process.env.TESSARO_BILDER;
const TELEFON = { width: 360, height: 740 };
const SCHREIBTISCH = { width: 1366, height: 768 };
const ausfuehren = promisify(execFile);

const LISTEN = JSON.parse(await readFile(process.env.TESSARO_LISTEN, 'utf8'));
const fall = (name) => LISTEN.find(({ liste, beste }) => path.basename(liste) === name && beste === null);
// A small list with a quoted name, DQ, n.a., a competitor without a place and two faulty rows.
const KURZ = fall('kurz.csv');

let browser;
let server;

before(async () => {
  browser = await chromium.launch({ executablePath: process.env.TESSARO_CHROMIUM, args: CHROMIUM_ARGUMENTE });
  server = await serverStarten(process.env.TESSARO_SEITE);
  await mkdir(BILDER, { recursive: true });
});

after(async () => {
  await browser?.close();
  await server?.schliessen();
});

async function oeffnen(t, { adresse = server.adresse, ...optionen } = {}) {
  const kontext = await browser.newContext({ viewport: TELEFON, locale: 'de-DE', ...optionen });
  t.after(() => kontext.close());
  const seite = await kontext.newPage();
  await seite.goto(adresse);
  await seite.click('#reiter-rangliste');
  await seite.waitForSelector('#rangliste-waehlen:not([disabled])');
  return seite;
}

// Until the page has set the whole list and drawn it.
async function gezeigt(seite) {
  await seite.waitForFunction(() => performance.getEntriesByName('tessaro-rangliste-gezeigt').length > 0);
}

async function waehlen(seite, liste) {
  await seite.evaluate(() => performance.clearMarks());
  await seite.setInputFiles('#rangliste-datei', liste);
  await gezeigt(seite);
}

// The tables on screen as rspunkte's CSV has them: title, head, rows, points without grouping.
const tabellenLesen = (seite) => seite.$$eval('#rangliste-bloecke .abschnitt:not(.nur-druck) table', (tabellen) => tabellen
  .map((tabelle) => [[tabelle.querySelector('.ueberschrift').textContent],
    ...[...tabelle.rows].slice(1).map((zeile) => [...zeile.cells].map((zelle) => zelle.textContent))]));
const wieRspunkte = (tabellen) => tabellen.map((tabelle) => tabelle.map((zeile) => zeile.map(wieCsv)));

async function herunterladen(seite, knopf) {
  const [download] = await Promise.all([seite.waitForEvent('download'), seite.click(knopf)]);
  return [download.suggestedFilename(), await readFile(await download.path())];
}

// Writes the PDF and its pages as PNG; the text of each page as poppler reads it, in layout.
async function pdfLesen(pdf, name) {
  const datei = path.join(BILDER, `${name}.pdf`);
  await writeFile(datei, pdf);
  await ausfuehren(process.env.TESSARO_PDFTOPPM, ['-png', '-r', '60', datei, path.join(BILDER, name)]);
  const { stdout } = await ausfuehren(process.env.TESSARO_PDFTOTEXT, ['-layout', datei, '-']);
  return stdout.split('\f').slice(0, -1).map((seite) => seite.split('\n').filter((zeile) => zeile.trim() !== ''));
}

// Mean brightness (0 to 255) of the first page, drawn small in grey.
async function helligkeit(name) {
  const { stdout } = await ausfuehren(process.env.TESSARO_PDFTOPPM,
    ['-gray', '-r', '10', '-f', '1', '-l', '1', path.join(BILDER, `${name}.pdf`)], { encoding: 'buffer' });
  // PGM: "P5\n<width> <height>\n255\n" and a byte per pixel.
  const [, breite, hoehe] = stdout.toString('latin1', 0, 32).match(/^P5\s+(\d+)\s+(\d+)\s+255\s/);
  const pixel = stdout.subarray(stdout.length - breite * hoehe);
  return pixel.reduce((summe, wert) => summe + wert, 0) / pixel.length;
}

const drucken = (seite) => seite.pdf({ format: 'A4', preferCSSPageSize: true, printBackground: true });

test('eine Ergebnisliste: nicht Gewertetes zuerst, die Tabellen wie rspunkte, Herunterladen mit dessen Bytes', async (t) => {
  const seite = await oeffnen(t);
  assert.equal(await seite.isVisible('#auswahl'), false);
  assert.match(await seite.textContent('#ansicht-rangliste .ablage'), /verlässt das Gerät nicht/);
  await waehlen(seite, KURZ.liste);

  assert.equal(await seite.textContent('#rangliste-status'), 'kurz.csv: 17 Zeilen, 6 Teilnehmer in 3 Tabellen');
  assert.equal(await seite.textContent('#rangliste-fehler'), '');
  // The rows not ranked, with line and reason, on the first screen.
  const eintraege = await seite.$$eval('#rangliste-nicht-gewertet li', (li) => li.map((e) => e.textContent));
  assert.deepEqual(eintraege, KURZ.rangliste.meldungen.map(({ zeile, grund }, i) => {
    const { name, disziplin } = KURZ.rangliste.json.at(-1).nicht_gewertet[i];
    return `Zeile ${zeile} (${name}, ${disziplin}): ${grund}`;
  }));
  assert.match(eintraege[0], /^Zeile 17 \(Finn Meyer, 0\): Zeit „0:3x,50“/);
  const box = await seite.locator('#rangliste-nicht-gewertet').boundingBox();
  assert.ok(box.y + box.height <= TELEFON.height, `${box.y} + ${box.height}`);
  assert.ok(box.y < (await seite.locator('#rangliste-bloecke table').first().boundingBox()).y);

  // The tables hold what rspunkte's CSV holds; the page prints points as the PDF does.
  const tabellen = await tabellenLesen(seite);
  assert.deepEqual(wieRspunkte(tabellen), csvBloecke(KURZ.rangliste.csv).slice(0, -1));
  assert.deepEqual(tabellen[0].slice(2).map((zeile) => zeile.slice(0, 2)),
    [['1', 'Lena Hoffmann'], ['2', 'Mia "Mimi" Schröder'], ['–', 'Emma Wolf']]);
  assert.deepEqual(tabellen[0][1], ['Platz', 'Name', 'Gliederung', '50m Hindernisschwimmen',
    '50m Kombiniertes Schwimmen', '50m Flossenschwimmen', 'Summe', 'Bemerkung']);
  assert.deepEqual(tabellen[0][3].slice(3), ['888,55', '788,34', 'DQ', '1.676,89', '']);
  assert.deepEqual(tabellen[0][4].slice(2), ['DLRG Bad Schwartau; Ortsgruppe', 'n.a.', '', 'n.a.', '0,00', 'nicht angetreten']);
  assert.equal(await seite.textContent('#rangliste-bloecke .hinweis'), 'Summe der besten 3 Disziplinen');

  const [ranglisteName, rangliste] = await herunterladen(seite, '#rangliste-csv');
  assert.equal(ranglisteName, 'kurz-rangliste.csv');
  assert.ok(rangliste.equals(Buffer.from(KURZ.rangliste.csv, 'base64')));
  const [wertungName, wertung] = await herunterladen(seite, '#rangliste-wertung');
  assert.equal(wertungName, 'kurz-gewertet.csv');
  assert.ok(wertung.equals(Buffer.from(KURZ.wertung.datei, 'base64')));
  const leer = KURZ.wertung.meldungen.map(({ zeile }) => zeile);
  assert.ok(leer.length > 1);
  assert.equal(await seite.textContent('#rangliste-wertung-hinweis'),
    `In der gewerteten Liste bleiben die Punkte von ${leer.length} Zeilen mit Fehlern leer (${leer.join(', ')}), wie die von DQ und n.a.`);
  assert.equal(await seite.isVisible('#rangliste-hinweise'), false);
});

test('gezogene Datei mit fremden Bytes, Hinweise und eine Formelzelle, eine Liste ohne Namen, dann wieder eine gute', async (t) => {
  const seite = await oeffnen(t, { viewport: SCHREIBTISCH });
  // Dropped from the file manager: a comma list with Latin-1 bytes, a line break in a name, faults.
  const komma = fall('komma.csv');
  const ablage = await seite.evaluateHandle(([name, base64]) => {
    const daten = new DataTransfer();
    daten.items.add(new File([Uint8Array.from(atob(base64), (zeichen) => zeichen.charCodeAt(0))], name, { type: 'text/csv' }));
    return daten;
  }, ['komma.csv', (await readFile(komma.liste)).toString('base64')]);
  await seite.evaluate(() => performance.clearMarks());
  await seite.dispatchEvent('#rangliste-ablage', 'dragover', { dataTransfer: ablage });
  assert.match(await seite.getAttribute('#rangliste-ablage', 'class'), /\bziel\b/);
  await seite.dispatchEvent('#rangliste-ablage', 'drop', { dataTransfer: ablage });
  await gezeigt(seite);
  assert.doesNotMatch(await seite.getAttribute('#rangliste-ablage', 'class'), /\bziel\b/);
  assert.deepEqual(wieRspunkte(await tabellenLesen(seite)), csvBloecke(komma.rangliste.csv).slice(0, -1));
  assert.equal(await seite.locator('#rangliste-nicht-gewertet li').count(), komma.rangliste.meldungen.length);
  const [, wertung] = await herunterladen(seite, '#rangliste-wertung');
  assert.ok(wertung.equals(Buffer.from(komma.wertung.datei, 'base64')));
  // What rspunkte says of a list that is not UTF-8, above the tables.
  assert.deepEqual(await seite.$$eval('#rangliste-hinweise li', (li) => li.map((e) => e.textContent)),
    [`komma.csv ${komma.rangliste.kodierung_hinweis}.`]);
  assert.match(komma.rangliste.kodierung_hinweis, /Windows-1252/);

  // Notes on a doubled column and on names that differ only in letter case; a warning of a
  // cell that a spreadsheet would run, once the scored list is saved.
  const hinweise = fall('hinweise.csv');
  await waehlen(seite, hinweise.liste);
  assert.deepEqual(await seite.$$eval('#rangliste-hinweise li', (li) => li.map((e) => e.textContent)),
    hinweise.rangliste.hinweise.map(({ zeile, text }) => `Zeile ${zeile}: ${text}`));
  assert.ok(hinweise.rangliste.hinweise.length > 1);
  const [, gewertet] = await herunterladen(seite, '#rangliste-wertung');
  assert.ok(gewertet.equals(Buffer.from(hinweise.wertung.datei, 'base64')));
  assert.equal(await seite.textContent('#rangliste-wertung-hinweis'),
    `Warnung: ${hinweise.wertung.warnung}`);

  // A list that cannot be ranked: rspunkte's message, nothing of the list before.
  const ohneName = fall('ohne_name.csv');
  await seite.setInputFiles('#rangliste-datei', ohneName.liste);
  await seite.waitForFunction(() => document.getElementById('rangliste-fehler').textContent !== '');
  assert.equal(await seite.textContent('#rangliste-fehler'), `ohne_name.csv: ${ohneName.rangliste.fehler}`);
  assert.equal(await seite.locator('#rangliste-bloecke table').count(), 0);
  assert.equal(await seite.isVisible('#rangliste-nicht-gewertet'), false);
  assert.equal(await seite.isVisible('#rangliste-knoepfe'), false);
  assert.equal(await seite.textContent('#rangliste-status'), '');

  await waehlen(seite, KURZ.liste);
  assert.equal(await seite.textContent('#rangliste-fehler'), '');
  assert.equal(await seite.locator('#rangliste-bloecke .abschnitt:not(.nur-druck)').count(), 3);
});

test('offline: der Worker der Rangliste kommt aus dem Speicher des Service Workers', async (t) => {
  const eigenerServer = await serverStarten(process.env.TESSARO_SEITE);
  t.after(eigenerServer.schliessen);
  const seite = await oeffnen(t, { adresse: eigenerServer.adresse });
  await seite.evaluate(() => navigator.serviceWorker.ready);
  await seite.waitForFunction(() => navigator.serviceWorker.controller !== null);
  await eigenerServer.schliessen();
  await seite.reload();
  await seite.click('#reiter-rangliste');
  await seite.waitForSelector('#rangliste-waehlen:not([disabled])');
  await waehlen(seite, KURZ.liste);
  assert.equal(await seite.textContent('#rangliste-status'), 'kurz.csv: 17 Zeilen, 6 Teilnehmer in 3 Tabellen');
  assert.equal(await seite.textContent('#rangliste-fehler'), '');
  const [, rangliste] = await herunterladen(seite, '#rangliste-csv');
  assert.ok(rangliste.equals(Buffer.from(KURZ.rangliste.csv, 'base64')));
});

test('Druck: A4 mit Titel, ohne Bedienelemente, Nicht Gewertetes am Ende, auch im dunklen Schema hell', async (t) => {
  const texte = [];
  for (const farbe of ['light', 'dark']) {
    const seite = await oeffnen(t, { colorScheme: farbe });
    await seite.fill('#rangliste-titel', 'Bezirksmeisterschaft 2014');
    await waehlen(seite, KURZ.liste);
    const pdf = await drucken(seite);
    const [breite, hoehe] = pdf.toString('latin1').match(/\/MediaBox \[0 0 ([\d.]+) ([\d.]+)\]/).slice(1).map(Number);
    assert.ok(Math.abs(breite - 595.3) < 1 && Math.abs(hoehe - 841.9) < 1, `${breite} x ${hoehe}`);
    const seiten = await pdfLesen(pdf, `rangliste-druck-${farbe}`);
    assert.equal(seiten.length, 1);
    const zeilen = seiten[0].map((zeile) => zeile.trim());
    assert.equal(zeilen[0], 'Bezirksmeisterschaft 2014');
    assert.deepEqual(zeilen.filter((zeile) => / – (weiblich|männlich)$/.test(zeile) || zeile === 'Nicht gewertet'),
      ['RW2014 -E- AK 12 – weiblich', 'RW2014 -E- AK 12 – männlich', 'RW2014 -M- AK 12 – weiblich', 'Nicht gewertet']);
    assert.match(zeilen.find((zeile) => zeile.startsWith('2 ')), /^2 +Mia .* +888,55 +788,34 +DQ +1\.676,89$/);
    assert.match(zeilen.at(-1), /^Erstellt am \d\d\.\d\d\.\d{4} mit Tessaro im Browser +Seite 1 von 1$/);
    const text = zeilen.join('\n');
    for (const bedienung of ['Tessaro\n', 'Rangliste aus', 'Datei wählen', 'Drucken', 'nicht gewertet:', 'Zielzeit', 'Wertungstabellen']) {
      assert.ok(!text.includes(bedienung), bedienung);
    }
    assert.ok(await helligkeit(`rangliste-druck-${farbe}`) > 230);
    texte.push(text);
  }
  assert.equal(texte[1], texte[0]);
});

// The lines of a page of the PDF: tables' headings, and rows (a place or "–" before a name, or
// a line number before one).
const IST_UEBERSCHRIFT = /^ *((RW|DP)\d{4} -[EM]- .* – (weiblich|männlich)|Nicht gewertet)$/;
const IST_ZEILE = /^ *(\d+|–) +\S/;

// Where each table starts: for the first line of every heading, its page and how many rows
// follow it there.
function tabellenanfaenge(seiten) {
  const anfaenge = new Map();
  seiten.forEach((zeilen, seite) => {
    zeilen.forEach((zeile, nummer) => {
      const ueberschrift = zeile.trim();
      if (!IST_UEBERSCHRIFT.test(zeile) || anfaenge.has(ueberschrift)) {
        return;
      }
      const ende = zeilen.findIndex((andere, n) => n > nummer && IST_UEBERSCHRIFT.test(andere));
      const zeilenDanach = zeilen.slice(nummer, ende < 0 ? undefined : ende).filter((z) => IST_ZEILE.test(z)).length;
      anfaenge.set(ueberschrift, { seite, zeilen: zeilenDanach });
    });
  });
  return anfaenge;
}

// No table starts with fewer than three of its rows (all of a shorter one) at the foot of a page.
function anfaengePruefen(seiten, csv, wo) {
  const anfaenge = tabellenanfaenge(seiten);
  const bloecke = csvBloecke(csv);
  assert.equal(anfaenge.size, bloecke.length, wo);
  for (const [[ueberschrift], , ...zeilen] of bloecke) {
    const anfang = anfaenge.get(ueberschrift);
    assert.ok(anfang.zeilen >= Math.min(3, zeilen.length), `${wo}: ${ueberschrift} beginnt auf Seite ${anfang.seite + 1} mit ${anfang.zeilen} Zeilen`);
  }
}

test('Druck einer langen Liste: Köpfe auf jeder Seite, kein Tabellenanfang in den letzten drei Zeilen, Seitenzahlen', async (t) => {
  const seite = await oeffnen(t);
  await seite.fill('#rangliste-titel', 'Deutsche Meisterschaften 2012');
  const lang = fall('dmm2012_einzel.csv');
  await waehlen(seite, lang.liste);
  const seiten = await pdfLesen(await drucken(seite), 'rangliste-druck-lang');
  assert.ok(seiten.length > 3, `${seiten.length} Seiten`);
  anfaengePruefen(seiten, lang.rangliste.csv, 'dmm2012_einzel.csv');
  let fortsetzungen = 0;
  seiten.forEach((zeilen, i) => {
    assert.match(zeilen.at(-1), new RegExp(`Seite ${i + 1} von ${seiten.length}$`));
    // The title: large on the first page, small in the margin of the others.
    assert.equal(zeilen[0].trim(), 'Deutsche Meisterschaften 2012');
    // A table that goes on starts the next page again with its heading and head.
    const letzte = zeilen.findLast((zeile) => IST_UEBERSCHRIFT.test(zeile));
    const kopf = seiten[i + 1]?.findIndex((zeile) => IST_UEBERSCHRIFT.test(zeile));
    if (seiten[i + 1]?.[kopf].trim() === letzte.trim()) {
      ++fortsetzungen;
      const ersteZeile = seiten[i + 1].findIndex((zeile) => IST_ZEILE.test(zeile));
      assert.ok(kopf <= 2, `Seite ${i + 2}: Überschrift in Zeile ${kopf}`);
      assert.ok(seiten[i + 1].slice(kopf, ersteZeile).some((zeile) => /^Platz +Name +Gliederung/.test(zeile.trim())), `Seite ${i + 2}`);
    }
  });
  assert.ok(fortsetzungen > 0);
});

test('Druck: wo die Seite auch endet, beginnt keine Tabelle mit weniger als drei Zeilen', async (t) => {
  const seite = await oeffnen(t);
  await waehlen(seite, KURZ.liste);
  // Room above the list pushes each table in turn across the end of the first page.
  let zweiSeiten = 0;
  for (let abstand = 700; abstand <= 1000; abstand += 12) {
    await seite.evaluate((hoehe) => { document.getElementById('rangliste-druck-titel').style.marginBottom = `${hoehe}px`; }, abstand);
    const seiten = await pdfLesen(await drucken(seite), 'rangliste-druck-abstand');
    zweiSeiten += seiten.length > 1 ? 1 : 0;
    anfaengePruefen(seiten, KURZ.rangliste.csv, `${abstand} px`);
  }
  assert.ok(zweiSeiten > 10, `${zweiSeiten}`);
});

test('Bildschirmfotos der Rangliste und ihres Drucks, Telefon und Schreibtisch, hell und dunkel', async (t) => {
  for (const [groesse, name] of [[TELEFON, '360'], [SCHREIBTISCH, '1366']]) {
    for (const farbe of ['light', 'dark']) {
      const seite = await oeffnen(t, { viewport: groesse, colorScheme: farbe });
      await seite.fill('#rangliste-titel', 'Bezirksmeisterschaft 2014');
      await waehlen(seite, KURZ.liste);
      await seite.screenshot({ path: path.join(BILDER, `rangliste-${name}-${farbe}.png`), fullPage: true });
      const [sichtbar, breite] = await seite.evaluate(() => [document.documentElement.clientWidth, document.documentElement.scrollWidth]);
      assert.ok(breite <= sichtbar, `${name} ${farbe}: ${breite} > ${sichtbar}`);
      await pdfLesen(await drucken(seite), `rangliste-druck-${name}-${farbe}`);
    }
  }
});
