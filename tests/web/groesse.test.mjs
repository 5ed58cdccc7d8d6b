// Everything the page downloads, compressed as a web server would send it, stays under 400 KB.
import assert from 'node:assert/strict';
import { readdir, readFile } from 'node:fs/promises';
import path from 'node:path';
import { test } from 'node:test';
import { constants, gzipSync } from 'node:zlib';

const GRENZE = 400 * 1024;

test('die ganze Seite ist gepackt kleiner als 400 KB', async () => {
  const ordner = process.env.TESSARO_SEITE;
  let summe = 0;
  const zeilen = [];
  for (const datei of (await readdir(ordner)).sort()) {
    const inhalt = await readFile(path.join(ordner, datei));
    const gepackt = gzipSync(inhalt, { level: constants.Z_BEST_COMPRESSION }).length;
    summe += gepackt;
    zeilen.push(`${datei.padEnd(26)} ${String(inhalt.length).padStart(8)} ${String(gepackt).padStart(8)}`);
  }
  console.log(`${'Datei'.padEnd(26)}    Bytes   gzip -9\n${zeilen.join('\n')}\n${'zusammen'.padEnd(35)}${String(summe).padStart(8)}`);
  assert.ok(zeilen.length >= 8, zeilen.join('\n'));
  assert.ok(summe < GRENZE, `${summe} Bytes gepackt`);
});
