// The page as a person uses it, in Debian's headless chromium: choose a discipline step by step,
// type a time and penalty points, read the points; then the same after the server is gone.
// Screenshots at phone and desktop size go to TESSARO_BILDER.
import assert from 'node:assert/strict';
import { mkdir } from 'node:fs/promises';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { chromium } from 'playwright-core';
import { CHROMIUM_ARGUMENTE, serverStarten } from './Server.mjs';

let browser;

before(async () => {
  browser = await chromium.launch({ executablePath: process.env.TESSARO_CHROMIUM, args: CHROMIUM_ARGUMENTE });
  await mkdir(process.env.TESSARO_BILDER, { recursive: true });
});

after(async () => {
  await browser?.close();
});

async function hindernisWaehlen(seite) {
  await seite.selectOption('#jahr', '2014');
  await seite.selectOption('#art', { label: 'Einzel' });
  await seite.selectOption('#altersklasse', 'AK 12');
  await seite.selectOption('#disziplin', { label: '50m Hindernisschwimmen' });
}

const punkte = async (seite) => [await seite.textContent('#punkte-w'), await seite.textContent('#punkte-m')];

async function bild(seite, name) {
  await seite.screenshot({ path: path.join(process.env.TESSARO_BILDER, name), fullPage: true });
}

test('Punkte, Strafpunkte, Mehrkampf und offline auf dem Telefon', async (t) => {
  const server = await serverStarten(process.env.TESSARO_SEITE);
  // A failed check must not leave the server holding the test run open.
  t.after(server.schliessen);
  const kontext = await browser.newContext({ viewport: { width: 360, height: 740 }, locale: 'de-DE' });
  const seite = await kontext.newPage();
  await seite.goto(server.adresse);
  await seite.waitForSelector('#auswahl:not([disabled])');
  // The table reaches 2026, and the newest year comes first.
  assert.equal(await seite.inputValue('#jahr'), '2026');
  assert.equal(await seite.textContent('#jahr option:last-child'), '1988');
  await hindernisWaehlen(seite);

  await seite.fill('#zeit', '0:35,00');
  assert.deepEqual(await punkte(seite), ['900,72', '853,44']);
  assert.equal(await seite.textContent('#v1'), '31,90 / 30,52');
  assert.equal(await seite.textContent('#v1-bedeutung'), 'REC-Werte');
  assert.equal(await seite.textContent('#v1-zeit'), '0:31,90 / 0:30,52');
  assert.equal(await seite.textContent('#ak'), 'AK 12');
  assert.equal(await seite.isVisible('#sp-hinweis'), false);

  await seite.fill('#strafpunkte', '2');
  assert.deepEqual(await punkte(seite), ['898,72', '851,44']);
  assert.equal(await seite.textContent('#sp-hinweis'), 'SP: 2');
  assert.equal(await seite.isVisible('#sp-hinweis'), true);
  await bild(seite, 'punkte-360x740.png');

  for (const getippt of ['35', '35.00', '0:35']) {
    await seite.fill('#zeit', getippt);
    assert.deepEqual(await punkte(seite), ['898,72', '851,44'], getippt);
  }
  await seite.fill('#zeit', '0:3x,00');
  assert.deepEqual(await punkte(seite), ['–', '–']);
  assert.match(await seite.textContent('#punkte-fehler'), /^Zeit „0:3x,00“ ist keine Zeit/);
  await seite.fill('#zeit', '0:35,00');

  await seite.click('#reiter-mehrkampf');
  assert.equal(await seite.isVisible('#disziplin'), false);
  await seite.selectOption('#geschlecht', 'm');
  const zeile = (n) => `#mehrkampf-tabelle tbody tr:nth-child(${n})`;
  assert.equal(await seite.textContent(`${zeile(1)} td`), '50m Hindernisschwimmen');
  await seite.fill(`${zeile(1)} input`, '35');
  await seite.fill(`${zeile(2)} input`, '0:3x');
  assert.equal(await seite.textContent(`${zeile(1)} output`), '853,44');
  assert.equal(await seite.textContent(`${zeile(2)} output`), '');
  assert.match(await seite.textContent('#mehrkampf-fehler'), /^Zeit „0:3x“ ist keine Zeit/);
  assert.equal(await seite.textContent('#mehrkampf-summen'), 'Summe der besten 3853,44');
  // Four of six disciplines of a group in which the best three count: the weakest drops out.
  // The points are rspunkte rangliste's for the same times.
  await seite.selectOption('#jahr', '2026');
  await seite.selectOption('#altersklasse', 'AK 15/16');
  await seite.selectOption('#geschlecht', 'w');
  for (const [n, zeit] of [[1, '2:30'], [2, '45'], [3, '1:05,00'], [4, '1:30,0']]) {
    await seite.fill(`${zeile(n)} input`, zeit);
  }
  const zeilenPunkte = await Promise.all([1, 2, 3, 4, 5].map((n) => seite.textContent(`${zeile(n)} output`)));
  assert.deepEqual(zeilenPunkte, ['862,94', '740,60', '765,44', '785,57', '']);
  assert.equal(await seite.textContent('#mehrkampf-summen dt'), 'Summe der besten 3');
  assert.equal(await seite.textContent('#mehrkampf-summen dd'), '2.413,95');
  assert.equal(await seite.textContent('#mehrkampf-fehler'), '');
  await bild(seite, 'mehrkampf-360x740.png');

  await seite.click('#reiter-zielzeit');
  await hindernisWaehlen(seite);
  await seite.fill('#zielpunkte', '1000');
  assert.equal(await seite.textContent('#ziel-w'), '0:31,90');
  assert.equal(await seite.textContent('#ziel-m'), '0:30,52');

  // Offline: once the service worker holds the files, the page needs no server.
  await seite.evaluate(() => navigator.serviceWorker.ready);
  await seite.waitForFunction(() => navigator.serviceWorker.controller !== null);
  await server.schliessen();
  await seite.reload();
  await seite.waitForSelector('#auswahl:not([disabled])');
  await hindernisWaehlen(seite);
  await seite.fill('#zeit', '0:35,00');
  assert.deepEqual(await punkte(seite), ['900,72', '853,44']);
  await kontext.close();
});

test('Bildschirmfotos auf dem Schreibtisch und dunkel', async (t) => {
  const server = await serverStarten(process.env.TESSARO_SEITE);
  t.after(server.schliessen);
  for (const [farbe, name] of [['light', 'punkte-1280x800.png'], ['dark', 'punkte-1280x800-dunkel.png']]) {
    const kontext = await browser.newContext({ viewport: { width: 1280, height: 800 }, colorScheme: farbe });
    const seite = await kontext.newPage();
    await seite.goto(server.adresse);
    await seite.waitForSelector('#auswahl:not([disabled])');
    await hindernisWaehlen(seite);
    await seite.fill('#zeit', '0:35,00');
    await seite.fill('#strafpunkte', '2');
    await bild(seite, name);
    await kontext.close();
  }
  // The Mehrkampf view as the page opens: the newest year, its first age class.
  const kontext = await browser.newContext({ viewport: { width: 1280, height: 800 } });
  const seite = await kontext.newPage();
  await seite.goto(server.adresse);
  await seite.waitForSelector('#auswahl:not([disabled])');
  await seite.click('#reiter-mehrkampf');
  assert.equal(await seite.inputValue('#jahr'), '2026');
  await seite.fill('#mehrkampf-tabelle tbody tr:nth-child(1) input', '0:40,00');
  assert.match(await seite.textContent('#mehrkampf-summen'), /^Summe der besten \d/);
  await bild(seite, 'mehrkampf-1280x800.png');
  await kontext.close();
});
