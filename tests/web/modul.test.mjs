// The web module under Node: the telling formula cases, every discipline and every group's
// multi-event sum against rspunkte's answers on the same table, the groups, penalty points and
// texts that the page shows, result lists ranked and scored against rspunkte's answers and files
// on the same bytes (names folded as rspunkte folds them), and bad input that must come back as an
// error object.
// Environment: TESSARO_SEITE (the built page folder), TESSARO_ERWARTUNG (ErwartungErzeugen.mjs's
// file), TESSARO_LISTEN (ListenErwartungErzeugen.mjs's file), TESSARO_PRUEFTABELLE (a small table
// built from pruef.csv).
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import path from 'node:path';
import { test } from 'node:test';
import { pathToFileURL } from 'node:url';
import { csvBloecke, csvLesen, wieCsv } from './Csv.mjs';

const seite = process.env.TESSARO_SEITE;
const { laden } = await import(pathToFileURL(path.join(seite, 'tessaro.mjs')));
const tessaro = await laden();

const HINDERNIS_2014 = 'RW2014 -E- AK 12 * 50m Hindernisschwimmen';

test('die kennzeichnenden Fälle der Formeln', async () => {
  const e = tessaro.punkte(HINDERNIS_2014, '0:35,00', 0);
  assert.equal(e.punkte_w, 90072);
  assert.equal(e.punkte_m, 85344);
  assert.equal(tessaro.punkte(HINDERNIS_2014, '0:35,00', 2).punkte_w, 89872);
  assert.equal(tessaro.punkte(HINDERNIS_2014, '0:35,00', -1).punkte_w, 0);
  // Method 1 at V1 = 3200 and method 4 at V1 = 3526 come from a table of their own.
  const pruef = await laden({ tabelle: await readFile(process.env.TESSARO_PRUEFTABELLE) });
  assert.equal(pruef.punkte('RW2014 -E- Methode 1', '1:04,03').punkte_w, 39988);
  assert.equal(pruef.punkte('RW2014 -E- Methode 1', '1:04,09').punkte_w, 39962);
  assert.equal(pruef.punkte('RW2014 -E- Methode 1', '2:39,97').punkte_w, 13);
  assert.equal(pruef.punkte('RW2014 -E- Methode 4', '1:28,16').punkte_w, 7995);
  assert.equal(pruef.disziplinen().length, 2);
});

test('jede Disziplin und jede Wertung antwortet wie rspunkte --json', async () => {
  const erwartet = JSON.parse(await readFile(process.env.TESSARO_ERWARTUNG, 'utf8'));
  const antwort = ([befehl, nr, wert, , sp]) => (befehl === 'punkte'
    ? tessaro.punkte(Number(nr), wert, Number(sp))
    : tessaro.zeit(Number(nr), wert, Number(sp)));
  const ist = {
    disziplinen: tessaro.disziplinen(),
    punkte: erwartet.punkte.map(({ frage }) => ({ frage, antwort: antwort(frage) })),
    zeit: erwartet.zeit.map(({ frage }) => ({ frage, antwort: antwort(frage) })),
    mehrkampf: erwartet.mehrkampf.map(({ frage }) => ({ frage, antwort: tessaro.mehrkampf(...frage) })),
  };
  assert.ok(erwartet.disziplinen.length > 0 && erwartet.punkte.length > erwartet.disziplinen.length);
  // Groups in which fewer disciplines count than were swum, and groups in which all count.
  const gewertet = erwartet.mehrkampf.map(({ antwort: a }) => a.anzahl_gewertet);
  assert.ok(erwartet.mehrkampf.some(({ antwort: a }) => a.anzahl_gewertet < a.disziplinen.length));
  assert.ok(gewertet.includes(null));
  assert.deepEqual(ist, erwartet);
});

test('die Liste für die Auswahl ist die Disziplinenliste ohne Formel und Variablen', () => {
  const auswahl = tessaro.auswahl();
  const disziplinen = tessaro.disziplinen();
  assert.equal(auswahl.length, disziplinen.length);
  assert.deepEqual(auswahl, disziplinen.map(({
    nr, bezeichnung, jahr, kategorie, einzel, altersklasse, altersklassenabhaengig, name, wertung,
  }) => ({
    nr, bezeichnung, jahr, kategorie, einzel, altersklasse, altersklassenabhaengig, name, wertung,
  })));
});

test('Mehrkampf: Disziplin nach Name, Bezeichnung oder NR, die Summe der besten N', () => {
  const nr = tessaro.disziplinen().find((d) => d.bezeichnung === HINDERNIS_2014).nr;
  // The group's three disciplines, named three ways; all three count.
  const antwort = tessaro.mehrkampf('RW2014 -E- AK 12', 'w', {
    [nr]: '0:35,00',
    'RW2014 -E- AK 12 * 50m Kombiniertes Schwimmen': '1:00,00',
    '50m Flossenschwimmen': '0:40,00',
  });
  assert.equal(antwort.wertung, 'RW2014 -E- AK 12');
  assert.equal(antwort.anzahl_gewertet, 3);
  assert.equal(antwort.summe_text, 'Summe der besten 3 Disziplinen');
  assert.deepEqual(antwort.disziplinen, ['50m Hindernisschwimmen', '50m Kombiniertes Schwimmen', '50m Flossenschwimmen']);
  assert.equal(antwort.plaetze.length, 1);
  assert.equal(antwort.plaetze[0].punkte[0], 90072);
  assert.equal(antwort.plaetze[0].summe, antwort.plaetze[0].punkte.reduce((a, b) => a + b));
});

test('Mehrkampf: Strafpunkte je Start wie in einer Ergebnisliste', () => {
  const gruppe = 'RW2014 -E- AK 12';
  const zeiten = { '50m Hindernisschwimmen': '0:35,00', '50m Kombiniertes Schwimmen': '1:00,00' };
  const ohne = tessaro.mehrkampf(gruppe, 'm', zeiten);
  const mit = tessaro.mehrkampf(gruppe, 'm', {
    ...zeiten,
    '50m Hindernisschwimmen': { zeit: '0:35,00', strafpunkte: 2 },
    '50m Kombiniertes Schwimmen': { zeit: '1:00,00', strafpunkte: '-1' },
  });
  // The points of each start are those of punkte() with the same penalty.
  assert.deepEqual(mit.plaetze[0].punkte, [
    tessaro.punkte(HINDERNIS_2014, '0:35,00', 2).punkte_m,
    tessaro.punkte('RW2014 -E- AK 12 * 50m Kombiniertes Schwimmen', '1:00,00', -1).punkte_m,
  ]);
  assert.equal(mit.plaetze[0].punkte[0], ohne.plaetze[0].punkte[0] - 200);
  assert.equal(mit.plaetze[0].punkte[1], 0);
  assert.deepEqual(tessaro.mehrkampf(gruppe, 'm', { '50m Hindernisschwimmen': { zeit: '0:35,00' } }).plaetze[0].punkte,
    [ohne.plaetze[0].punkte[0]]);
});

test('die Wertungen, wie die Rangliste sie bildet und eine Auswahl sie nennt', () => {
  const gruppen = tessaro.gruppen();
  const disziplinen = tessaro.disziplinen();
  // Every discipline in one group, the one its designation names, in the window's order; the
  // groups in the order of their first discipline.
  assert.deepEqual(gruppen.flatMap((g) => g.disziplinen), disziplinen.map((d) => d.nr));
  for (const g of gruppen) {
    assert.ok(g.disziplinen.every((nr) => disziplinen[nr].wertung === g.wertung
      && disziplinen[nr].altersklassenabhaengig === g.altersklassenabhaengig), g.wertung);
  }
  const ohneDisziplinen = (wertung) => {
    const { disziplinen: nummern, ...gruppe } = gruppen.find((g) => g.wertung === wertung);
    assert.ok(nummern.length > 0, wertung);
    return gruppe;
  };
  assert.deepEqual(ohneDisziplinen('RW2014 -E- AK 12'), {
    altersklasse: 'AK 12', altersklassenabhaengig: true, art: 'E', art_text: 'Einzel', einzel: true, jahr: 2014,
    kategorie: 'RW', wertung: 'RW2014 -E- AK 12',
  });
  assert.deepEqual(ohneDisziplinen('RW1995 -M-'), {
    altersklasse: 'alle Altersklassen', altersklassenabhaengig: false, art: 'M', art_text: 'Mannschaft', einzel: false,
    jahr: 1995, kategorie: 'RW', wertung: 'RW1995 -M-',
  });
  // 2007 ranks two categories under one age class.
  assert.deepEqual(['RW2007 -E- offene AK', 'DP2007 -E- offene AK'].map((w) => ohneDisziplinen(w).altersklasse),
    ['offene AK', 'offene AK']);
});

test('Strafpunkte liest das Modul wie punkte(), mit dem Hinweis und dem Grund für 0 Punkte', () => {
  const NULL_PUNKTE = 'Negative Strafpunkte ergeben 0 Punkte.';
  for (const [text, erwartet] of [
    ['2', { sp_grund: '', sp_hinweis: 'SP: 2', strafpunkte: 2 }],
    ['9999', { sp_grund: '', sp_hinweis: 'SP: 9999', strafpunkte: 9999 }],
    ['0', { sp_grund: '', sp_hinweis: '', strafpunkte: 0 }],
    ['-1', { sp_grund: NULL_PUNKTE, sp_hinweis: '', strafpunkte: -1 }],
    ['-6', { sp_grund: NULL_PUNKTE, sp_hinweis: '', strafpunkte: -6 }],
  ]) {
    assert.deepEqual(tessaro.strafpunkteLesen(text), erwartet, text);
    const { sp_grund, sp_hinweis, strafpunkte } = tessaro.punkte(HINDERNIS_2014, '0:35,00', text);
    assert.deepEqual({ sp_grund, sp_hinweis, strafpunkte }, erwartet, text);
  }
  for (const text of ['-7', '10000', '2,5', 'zwei', '-']) {
    assert.deepEqual(tessaro.strafpunkteLesen(text), tessaro.punkte(HINDERNIS_2014, '0:35,00', text), text);
  }
});

test('Zeiten wie Menschen sie tippen, Ziffern allein wie auf der Stoppuhr', () => {
  for (const text of ['35,5', '0:35,50', '35.50', ' 0:35.5 ', '3550', ' 003550 ']) {
    assert.deepEqual(tessaro.zeitLesen(text), { zeit: 3550, text: '0:35,50' }, text);
  }
  assert.deepEqual(tessaro.zeitLesen('75,3'), { zeit: 7530, text: '1:15,30' });
  assert.deepEqual(tessaro.zeitLesen('12345'), { zeit: 8345, text: '1:23,45' });
  assert.deepEqual(tessaro.zeitLesen('135'), { zeit: 135, text: '0:01,35' });
});

test('die geladene Tabelle nennt ihren Stand', async () => {
  assert.equal(tessaro.tabelle.disziplinen, tessaro.disziplinen().length);
  assert.match(tessaro.tabelle.stand, /^\d{4}-\d{2}-\d{2}$/);
  // A table built without a stand has none.
  const pruef = await laden({ tabelle: await readFile(process.env.TESSARO_PRUEFTABELLE) });
  assert.deepEqual(pruef.tabelle, { disziplinen: 2, stand: null });
});

// What rspunkte made of each result list (ListenErwartungErzeugen.mjs).
const LISTEN = JSON.parse(await readFile(process.env.TESSARO_LISTEN, 'utf8'));
const fallName = (fall) => `${path.basename(fall.liste)}${fall.beste === null ? '' : ` --beste ${fall.beste}`}`;
const mitBeste = (fall, optionen = {}) => (fall.beste === null ? optionen : { ...optionen, beste: fall.beste });
const gleicheBytes = (ist, base64) => Buffer.from(ist).equals(Buffer.from(base64, 'base64'));

test('rangliste antwortet wie rspunkte rangliste --json und schreibt die Bytes von -o', async () => {
  let frueheresCsv;
  for (const fall of LISTEN) {
    const bytes = await readFile(fall.liste);
    const json = tessaro.rangliste(bytes, mitBeste(fall));
    const csv = tessaro.rangliste(bytes, mitBeste(fall, { ausgabe: 'csv' }));
    if (fall.rangliste.fehler) {
      assert.deepEqual(json, { feld: 'liste', fehler: fall.rangliste.fehler }, fallName(fall));
      assert.deepEqual(csv, json, fallName(fall));
      continue;
    }
    assert.deepEqual(json, fall.rangliste.json, fallName(fall));
    assert.ok(gleicheBytes(csv.datei, fall.rangliste.csv), fallName(fall));
    // The rows rspunkte reports on its error stream, with what the JSON says of them.
    assert.deepEqual(csv.nicht_gewertet.map(({ zeile, grund }) => ({ zeile, grund })), fall.rangliste.meldungen, fallName(fall));
    const nichtGewertet = json.at(-1)?.wertung === 'Nicht gewertet' ? json.at(-1).nicht_gewertet : [];
    assert.deepEqual(csv.nicht_gewertet, nichtGewertet, fallName(fall));
    assert.equal(csv.kodierung_hinweis, fall.rangliste.kodierung_hinweis, fallName(fall));
    assert.deepEqual(csv.hinweise, fall.rangliste.hinweise, fallName(fall));
    frueheresCsv ??= { datei: csv.datei, fall };
  }
  // The file is the caller's: later calls do not write into it.
  assert.ok(gleicheBytes(frueheresCsv.datei, frueheresCsv.fall.rangliste.csv));
  // Lists with rows not ranked, with HLW points and teams, with --beste, and one that cannot be read.
  assert.ok(LISTEN.some((fall) => fall.rangliste.meldungen?.length > 0));
  assert.ok(LISTEN.some((fall) => fall.rangliste.json?.some((block) => block.plaetze.some((platz) => platz.hlw > 0))));
  assert.ok(LISTEN.some((fall) => fall.rangliste.json?.some((block) => block.wertung.includes(' -M- '))));
  assert.ok(LISTEN.some((fall) => fall.beste !== null && fall.rangliste.json));
  assert.ok(LISTEN.some((fall) => fall.rangliste.fehler));
  // A list in Windows-1252, and notes on doubled columns and names that differ in letter case.
  assert.ok(LISTEN.some((fall) => fall.rangliste.kodierung_hinweis?.includes('Windows-1252')));
  assert.ok(LISTEN.some((fall) => fall.rangliste.hinweise?.length > 1));
});

// Both builds fold names alike: rspunkte with utf8proc, the module with tables taken from it.
test('Namen in Groß- und Kleinschreibung wie rspunkte: İ, ı, Σ und ς, ẞ und ß, zerlegte Umlaute', async () => {
  const fall = LISTEN.find(({ liste, beste }) => liste.endsWith('schreibweisen.csv') && beste === null);
  const bytes = await readFile(fall.liste);
  assert.deepEqual(tessaro.rangliste(bytes), fall.rangliste.json);
  assert.deepEqual(tessaro.rangliste(bytes, { ausgabe: 'csv' }).hinweise, fall.rangliste.hinweise);
  // What rspunkte says of the list, where a browser's toLowerCase would say otherwise: İLKAY is
  // ilkay in lower case, ΟΔΟΣ is οδοσ and not οδος; ıLKAY stays apart from ILKAY.
  const hinweise = fall.rangliste.hinweise.map(({ text }) => text);
  assert.equal(hinweise.length, 2, hinweise.join('\n'));
  assert.match(hinweise[0], /^„ilkay Demir“ .* von „İLKAY Demir“/);
  assert.match(hinweise[1], /^„JÖRG GROẞ“ .* von „Jörg Groß“/);
  // The decomposed "Jörg Groß" is the composed one: one competitor with two starts.
  const maenner = fall.rangliste.json.find(({ geschlecht }) => geschlecht === 'm');
  assert.equal(maenner.plaetze.find(({ name }) => name === 'Jörg Groß').punkte.filter((p) => p !== null).length, 2);
});

test('Punkte und Zeiten als Text, wie die gedruckte Liste sie schreibt', async () => {
  for (const [hundertstel, text] of [[0, '0,00'], [5, '0,05'], [-5, '-0,05'], [123456, '1.234,56'], [100000000, '1.000.000,00']]) {
    assert.equal(tessaro.punkteText(hundertstel), text);
  }
  for (const [hundertstel, text] of [[0, '0:00,00'], [3550, '0:35,50'], [7530, '1:15,30'], [null, 'nicht erreichbar']]) {
    assert.equal(tessaro.zeitText(hundertstel), text);
  }
  // No time earns 3000 points: zeit() answers null, which reads "nicht erreichbar".
  const ziel = tessaro.zeit(HINDERNIS_2014, '3000');
  assert.deepEqual([ziel.zeit_w, ziel.zeit_m].map((zeit) => tessaro.zeitText(zeit)), ['nicht erreichbar', 'nicht erreichbar']);
  // The sums of a ranking read as its print has them, and the sum as its print words it.
  const liste = await readFile(LISTEN.find(({ liste: pfad }) => pfad.endsWith('ergebnisse.csv')).liste);
  const bloecke = tessaro.rangliste(liste);
  const druck = tessaro.rangliste(liste, { ausgabe: 'druck' });
  // The rows not ranked come last, as a block without gender and as a section of their own.
  for (const [i, block] of bloecke.filter(({ geschlecht }) => geschlecht !== null).entries()) {
    const abschnitt = druck.abschnitte[i];
    const summe = abschnitt.spalten.findIndex((s) => s.kopf === 'Summe');
    assert.deepEqual(abschnitt.zeilen.map((z) => z[summe]), block.plaetze.map((p) => tessaro.punkteText(p.summe)), block.wertung);
    assert.equal(abschnitt.hinweis, block.summe_text, block.wertung);
  }
});

test('wertung gibt die Bytes von rspunkte wertung -o und die Zeilen ohne Punkte', async () => {
  for (const fall of LISTEN.filter(({ beste }) => beste === null)) {
    const antwort = tessaro.wertung(await readFile(fall.liste));
    if (fall.wertung.fehler) {
      assert.deepEqual(antwort, { feld: 'liste', fehler: fall.wertung.fehler }, fallName(fall));
      continue;
    }
    assert.ok(gleicheBytes(antwort.datei, fall.wertung.datei), fallName(fall));
    assert.deepEqual(antwort.nicht_gewertet, fall.wertung.meldungen, fallName(fall));
    assert.equal(antwort.kodierung_hinweis, fall.wertung.kodierung_hinweis, fallName(fall));
    assert.deepEqual(antwort.hinweise, fall.wertung.hinweise, fallName(fall));
    // rspunkte's warning names the formula's line and quotes the cell.
    assert.equal(antwort.formel && `Zeile ${antwort.formel.zeile}: „${antwort.formel.text}“`,
      fall.wertung.warnung?.slice(0, fall.wertung.warnung.indexOf('“') + 1) ?? null, fallName(fall));
  }
  assert.ok(LISTEN.some((fall) => fall.wertung.warnung));
  // A list without names cannot be ranked but can be scored.
  assert.ok(LISTEN.some((fall) => fall.rangliste.fehler && fall.wertung.datei));
});

test('die Druckfassung: die Tabellen der CSV von rspunkte mit Punkten wie gedruckt, und was gezählt ist', async () => {
  for (const fall of LISTEN.filter(({ rangliste }) => rangliste.csv)) {
    const bytes = await readFile(fall.liste);
    const druck = tessaro.rangliste(bytes, mitBeste(fall, { ausgabe: 'druck', titel: 'Bezirksmeisterschaft' }));
    assert.equal(druck.titel, 'Bezirksmeisterschaft');
    assert.deepEqual(druck.abschnitte.map((a) => [[a.ueberschrift], a.spalten.map((s) => s.kopf), ...a.zeilen.map((z) => z.map(wieCsv))]),
      csvBloecke(fall.rangliste.csv), fallName(fall));
    assert.ok(druck.abschnitte.some((a) => a.zeilen.some((z) => z.some((zelle) => /^\d{1,3}\.\d{3},\d\d$/.test(zelle)))), fallName(fall));

    // Counts: competitors, rows naming a start (every record after the head that is not empty),
    // rows not ranked.
    const nichtGewertet = fall.rangliste.meldungen.length;
    const tabellen = druck.abschnitte.slice(0, druck.abschnitte.length - (nichtGewertet > 0 ? 1 : 0));
    assert.equal(druck.teilnehmer, tabellen.reduce((summe, a) => summe + a.zeilen.length, 0));
    assert.equal(druck.nicht_gewertet, nichtGewertet);
    assert.deepEqual([druck.kodierung_hinweis, druck.hinweise], [fall.rangliste.kodierung_hinweis, fall.rangliste.hinweise]);
    const text = bytes.toString('latin1');
    const datensaetze = csvLesen(text, text.split('\n')[0].includes(';') ? ';' : ',').slice(1);
    assert.equal(druck.zeilen, datensaetze.filter((felder) => felder.some((feld) => feld.trim() !== '')).length, fallName(fall));
  }
  assert.equal(tessaro.rangliste(await readFile(LISTEN[0].liste), { ausgabe: 'druck' }).titel, 'Ergebnisliste');
});

test('eine Liste als Text, Uint8Array oder ArrayBuffer, Beste als Zahl oder Text', async () => {
  const bytes = await readFile(LISTEN.find(({ liste }) => liste.endsWith('kurz.csv')).liste);
  const erwartet = tessaro.rangliste(bytes, { beste: 2 });
  assert.equal(bytes[0], 0xef);
  assert.deepEqual(tessaro.rangliste(bytes.toString('utf8'), { beste: '2' }), erwartet);
  assert.deepEqual(tessaro.rangliste(new Uint8Array(bytes).buffer, { beste: 2 }), erwartet);
  assert.notDeepEqual(tessaro.rangliste(bytes), erwartet);
});

const ZYKLISCH = {};
ZYKLISCH.selbst = ZYKLISCH;
const KURZ = 'Name;Geschlecht;Disziplin;Zeit\nAnna;w;0;0:35,00\n';

// Each case: the call, and the field the error object names.
const FALSCHE_EINGABEN = [
  [() => tessaro.punkte('RW2014 -E- gibt es nicht', '0:35,00'), 'disziplin'],
  [() => tessaro.punkte(99999, '0:35,00'), 'disziplin'],
  [() => tessaro.punkte(-1, '0:35,00'), 'disziplin'],
  [() => tessaro.punkte(undefined, '0:35,00'), 'disziplin'],
  [() => tessaro.punkte(HINDERNIS_2014, '0:3x,00'), 'zeit'],
  [() => tessaro.punkte(HINDERNIS_2014, '35,5'), 'zeit'],
  [() => tessaro.punkte(HINDERNIS_2014, null), 'zeit'],
  [() => tessaro.punkte(HINDERNIS_2014, '0:35,00', 2.5), 'strafpunkte'],
  [() => tessaro.punkte(HINDERNIS_2014, '0:35,00', 10000), 'strafpunkte'],
  [() => tessaro.punkte(HINDERNIS_2014, '0:35,00', -7), 'strafpunkte'],
  [() => tessaro.punkte(HINDERNIS_2014, '0:35,00', 'zwei'), 'strafpunkte'],
  [() => tessaro.zeit(HINDERNIS_2014, '-5'), 'punkte'],
  [() => tessaro.zeit(HINDERNIS_2014, 1e21), 'punkte'],
  [() => tessaro.zeit(HINDERNIS_2014, '1000', '1,5'), 'strafpunkte'],
  [() => tessaro.mehrkampf('RW2014 -E- AK 99', 'w', { '50m Hindernisschwimmen': '0:35,00' }), 'gruppe'],
  [() => tessaro.mehrkampf('RW2014 -E- AK 12', 'x', { '50m Hindernisschwimmen': '0:35,00' }), 'geschlecht'],
  [() => tessaro.mehrkampf('RW2014 -E- AK 12', 'w', {}), 'zeiten'],
  [() => tessaro.mehrkampf('RW2014 -E- AK 12', 'w', '0:35,00'), 'zeiten'],
  [() => tessaro.mehrkampf('RW2014 -E- AK 12', 'w', ZYKLISCH), 'zeiten'],
  [() => tessaro.mehrkampf('RW2014 -E- AK 12', 'w', { '100m Hindernisschwimmen': '1:35,00' }), 'disziplin'],
  [() => tessaro.mehrkampf('RW2014 -E- AK 12', 'w', { 0: '0:35,00' }), 'disziplin'],
  [() => tessaro.mehrkampf('RW2014 -E- AK 12', 'w', { [HINDERNIS_2014]: '0:35,00', '50m Hindernisschwimmen': '0:36,00' }), 'disziplin'],
  [() => tessaro.mehrkampf('RW2014 -E- AK 12', 'w', { '50m Hindernisschwimmen': '35,00' }), 'zeit'],
  [() => tessaro.mehrkampf('RW2014 -E- AK 12', 'w', { '50m Hindernisschwimmen': 35 }), 'zeit'],
  [() => tessaro.mehrkampf('RW2014 -E- AK 12', 'w', { '50m Hindernisschwimmen': { strafpunkte: 2 } }), 'zeit'],
  [() => tessaro.mehrkampf('RW2014 -E- AK 12', 'w', { '50m Hindernisschwimmen': { zeit: '0:35,00', strafpunkte: -7 } }), 'strafpunkte'],
  [() => tessaro.mehrkampf('RW2014 -E- AK 12', 'w', { '50m Hindernisschwimmen': { zeit: '0:35,00', strafpunkte: 1.5 } }), 'strafpunkte'],
  [() => tessaro.zeitLesen('0:3x,00'), 'zeit'],
  [() => tessaro.zeitLesen('1:75,00'), 'zeit'],
  [() => tessaro.zeitLesen('\ud800'), 'zeit'],
  [() => tessaro.zeitLesen('9'.repeat(1 << 20)), 'zeit'],
  [() => tessaro.strafpunkteLesen(''), 'strafpunkte'],
  [() => tessaro.strafpunkteLesen(null), 'strafpunkte'],
  [() => tessaro.punkteText(1.5), 'hundertstel'],
  [() => tessaro.punkteText('1234'), 'hundertstel'],
  [() => tessaro.punkteText(2 ** 31), 'hundertstel'],
  [() => tessaro.zeitText(undefined), 'hundertstel'],
  [() => tessaro.zeitText(Number.NaN), 'hundertstel'],
  [() => tessaro.punkte({ toString() { throw new Error('kaputt'); } }, '0:35,00'), ''],
  [() => tessaro.rangliste(''), 'liste'],
  [() => tessaro.rangliste('Name;Disziplin;Zeit\nA;0;0:35,00\n'), 'liste'],
  [() => tessaro.rangliste(KURZ, { beste: 0 }), 'beste'],
  [() => tessaro.rangliste(KURZ, { beste: 100 }), 'beste'],
  [() => tessaro.rangliste(KURZ, { beste: '2,5' }), 'beste'],
  [() => tessaro.rangliste(KURZ, { beste: null }), 'beste'],
  [() => tessaro.rangliste(KURZ, { ausgabe: 'pdf' }), 'ausgabe'],
  [() => tessaro.rangliste(KURZ, { best: 2 }), 'optionen'],
  [() => tessaro.rangliste(KURZ, 'csv'), 'optionen'],
  [() => tessaro.rangliste(KURZ, null), 'optionen'],
  [() => tessaro.rangliste(KURZ, ZYKLISCH), 'optionen'],
  [() => tessaro.wertung(''), 'liste'],
  [() => tessaro.wertung('Name;Zeit\nA;0:35,00\n'), 'liste'],
];

test('falsche Eingaben geben ein Fehlerobjekt und werfen nie', () => {
  for (const [aufruf, feld] of FALSCHE_EINGABEN) {
    let antwort;
    assert.doesNotThrow(() => { antwort = aufruf(); }, String(aufruf));
    assert.equal(typeof antwort.fehler, 'string', String(aufruf));
    assert.ok(antwort.fehler.length > 10, antwort.fehler);
    assert.equal(antwort.feld, feld, `${aufruf}: ${antwort.fehler}`);
  }
  assert.match(tessaro.punkte('RW2014 -E- gibt es nicht', '0:35,00').fehler,
    /^Disziplin „RW2014 -E- gibt es nicht“ nicht gefunden: .*NR von 0 bis \d+\.$/);
  assert.match(tessaro.punkte(0, '0:3x,00').fehler, /^Zeit „0:3x,00“ ist keine Zeit der Form m:ss,hh/);
  // A message quotes 40 characters of the input at most, counted as characters, not bytes.
  const lang = `ä${'x'.repeat(38)}ü${'€'.repeat(100)}`;
  assert.equal(tessaro.zeitLesen(lang).fehler.match(/„(.*)“/)[1], `${lang.slice(0, 40)}…`);
  assert.match(tessaro.zeitLesen('x'.repeat(40)).fehler, /„x{40}“/);
  // After all that the module still calculates.
  assert.equal(tessaro.punkte(HINDERNIS_2014, '0:35,00').punkte_w, 90072);
});

test('eine kaputte Tabelle lässt laden() mit einer deutschen Meldung scheitern', async () => {
  const tabelle = await readFile(path.join(seite, 'tessaro.cds'));
  await assert.rejects(laden({ tabelle: tabelle.subarray(0, 100) }),
    /^Error: Die Tabelle kann nicht geladen werden: Datapacket is truncated/);
  await assert.rejects(laden({ tabelle: new TextEncoder().encode('<?xml version="1.0"?>') }),
    /^Error: Die Tabelle kann nicht geladen werden: .*reads no XML/);
  await assert.rejects(laden({ tabelle: 'gibt-es-nicht.cds' }), /gibt-es-nicht\.cds/);
});
