// node ListenErwartungErzeugen.mjs RSPUNKTE TABELLE AUSGABE LISTE…
// Asks rspunkte, built for this machine, what "rangliste" (--json and -o) and "wertung -o" make of
// each result list LISTE, the first two also with --beste 2, and writes the answers to AUSGABE for
// modul.test.mjs and seite.test.mjs to compare the web module and the page with: the JSON, the
// files' bytes (base64), the rows reported on the error stream as [{zeile, grund}] with what else
// it says of the list, or, for a list that cannot be read at all, the message.
import { execFile } from 'node:child_process';
import { mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import path from 'node:path';

const [rspunkte, tabelle, ausgabe, ...listen] = process.argv.slice(2);

// Exit code, output and error stream; a list with faulty rows ends with exit code 1.
function ausfuehren(argumente) {
  return new Promise((fertig, scheitern) => {
    execFile(rspunkte, [...argumente, '--tabelle', tabelle], { maxBuffer: 64 * 1024 * 1024 },
      (fehler, stdout, stderr) => {
        if (fehler && typeof fehler.code !== 'number') {
          scheitern(fehler);
          return;
        }
        fertig({ code: fehler?.code ?? 0, stdout, stderr });
      });
  });
}

// "rspunkte: LISTE, Zeile 4: Grund; ENDE" for each row reported; the closing count is left out.
function meldungen(stderr, liste, ende) {
  const anfang = `rspunkte: ${liste}, Zeile `;
  return stderr.split('\n').filter((zeile) => zeile.startsWith(anfang) && zeile.endsWith(ende))
    .map((zeile) => {
      const [, nummer, grund] = zeile.slice(anfang.length, -ende.length).match(/^(\d+): (.*)$/s);
      return { zeile: Number(nummer), grund };
    });
}

// What rspunkte says of the list besides its rows: how a list that is not UTF-8 was read ("rspunkte:
// LISTE ist kein gültiges UTF-8 …ENDE", or '' for UTF-8), the reader's notes ("rspunkte: LISTE,
// Zeile 3: Hinweis: …") and, from wertung, the first cell a spreadsheet would run as a formula
// ("rspunkte: Warnung: LISTE, Zeile 4: „=1+2“ …"), as its line and the warning.
function hinweise(stderr, liste, ende) {
  const zeilen = stderr.split('\n');
  const kodierung = zeilen.find((zeile) => zeile.startsWith(`rspunkte: ${liste} `) && zeile.endsWith(ende));
  const notiz = `rspunkte: ${liste}, Zeile `;
  const warnung = zeilen.find((zeile) => zeile.startsWith(`rspunkte: Warnung: ${liste}, Zeile `));
  return {
    kodierung_hinweis: kodierung?.slice(`rspunkte: ${liste} `.length, -ende.length) ?? '',
    hinweise: zeilen.filter((zeile) => zeile.startsWith(notiz) && zeile.includes(': Hinweis: ')).map((zeile) => {
      const [, nummer, text] = zeile.slice(notiz.length).match(/^(\d+): Hinweis: (.*)$/s);
      return { zeile: Number(nummer), text };
    }),
    warnung: warnung?.slice(`rspunkte: Warnung: ${liste}, `.length) ?? null,
  };
}

// The message about a list that cannot be read, without the program's and the file's name.
function listenfehler({ code, stderr }, liste) {
  const anfang = `rspunkte: ${liste}, `;
  const zeile = stderr.split('\n')[0];
  if (code === 0 || !zeile.startsWith(anfang)) {
    throw new Error(`${liste}: rspunkte endete mit ${code}: ${stderr}`);
  }
  return zeile.slice(anfang.length);
}

async function rangliste(liste, beste, ordner) {
  const optionen = beste === null ? [] : ['--beste', String(beste)];
  const json = await ausfuehren(['rangliste', liste, '--json', ...optionen]);
  if (json.stdout === '') {
    return { fehler: listenfehler(json, liste) };
  }
  const csv = path.join(ordner, 'rangliste.csv');
  const ergebnis = await ausfuehren(['rangliste', liste, '-o', csv, ...optionen]);
  return {
    json: JSON.parse(json.stdout),
    csv: (await readFile(csv)).toString('base64'),
    meldungen: meldungen(ergebnis.stderr, liste, '; nicht gewertet.'),
    ...hinweise(ergebnis.stderr, liste, '.'),
  };
}

async function wertung(liste, ordner) {
  const datei = path.join(ordner, 'gewertet.csv');
  const ergebnis = await ausfuehren(['wertung', liste, '-o', datei]);
  const geschrieben = await readFile(datei).catch(() => null);
  if (geschrieben === null) {
    return { fehler: listenfehler(ergebnis, liste) };
  }
  await rm(datei);
  return {
    datei: geschrieben.toString('base64'),
    meldungen: meldungen(ergebnis.stderr, liste, '; Punkte bleiben leer.'),
    ...hinweise(ergebnis.stderr, liste, '; die gewertete Liste ist es ebenso.'),
  };
}

const ordner = await mkdtemp(path.join(path.dirname(ausgabe), 'listen-'));
const faelle = [];
for (const [i, liste] of listen.entries()) {
  for (const beste of i < 2 ? [null, 2] : [null]) {
    faelle.push({ liste, beste, rangliste: await rangliste(liste, beste, ordner), wertung: await wertung(liste, ordner) });
  }
}
await rm(ordner, { recursive: true });
await writeFile(ausgabe, JSON.stringify(faelle));
console.log(`${ausgabe}: ${faelle.length} Fälle aus ${listen.length} Ergebnislisten`);
