// The public face of tessaro.mjs, appended to the module that Emscripten generates (TessaroKern).
// Every answer is the JSON object that rspunkte prints with --json (or a text, for the texts of
// points and times), or an error object {fehler, feld}; no call throws. Only laden() rejects, when
// the module or the table cannot be had.

// Bytes from a Uint8Array, an ArrayBuffer, an address relative to this module, or a promise of
// one of them.
async function tessaroBytes(quelle) {
  if (quelle instanceof Promise) {
    return tessaroBytes(await quelle);
  }
  if (quelle instanceof Uint8Array || quelle instanceof ArrayBuffer) {
    return new Uint8Array(quelle);
  }
  const adresse = new URL(quelle, import.meta.url);
  try {
    if (adresse.protocol === 'file:') {
      const { readFile } = await import('node:fs/promises');
      return new Uint8Array(await readFile(adresse));
    }
    const antwort = await fetch(adresse);
    if (!antwort.ok) {
      throw new Error(`HTTP ${antwort.status}`);
    }
    return new Uint8Array(await antwort.arrayBuffer());
  } catch (grund) {
    throw new Error(`${adresse} ist nicht zu laden: ${grund.message}`);
  }
}

// Compiles while the bytes arrive where the browser can; a server that sends the wrong
// content type only costs the streaming. A module compiled beforehand only needs its instance.
async function tessaroInstanz(quelle, importe) {
  if (quelle instanceof Promise) {
    return tessaroInstanz(await quelle, importe);
  }
  if (quelle instanceof WebAssembly.Module) {
    return WebAssembly.instantiate(quelle, importe);
  }
  const adresse = quelle instanceof Uint8Array || quelle instanceof ArrayBuffer
    ? null : new URL(quelle, import.meta.url);
  if (adresse && adresse.protocol.startsWith('http') && WebAssembly.instantiateStreaming) {
    try {
      return (await WebAssembly.instantiateStreaming(fetch(adresse), importe)).instance;
    } catch {
      // fall through to the bytes
    }
  }
  return (await WebAssembly.instantiate(await tessaroBytes(quelle), importe)).instance;
}

const tessaroText = new TextDecoder();

// Whether a value reaches the module as the whole number it is.
const tessaroGanzeZahl = (wert) => Number.isInteger(wert) && wert >= -(2 ** 31) && wert < 2 ** 31;

// A result list's bytes: a text is taken as UTF-8.
function tessaroListe(liste) {
  if (liste instanceof Uint8Array) {
    return liste;
  }
  return liste instanceof ArrayBuffer ? new Uint8Array(liste) : new TextEncoder().encode(String(liste));
}

// A caller's value as JSON: {text}, or {fehler} when it has none (a cycle, a BigInt).
function tessaroJson(wert) {
  try {
    return { text: JSON.stringify(wert) ?? 'null' };
  } catch (grund) {
    return { fehler: grund.message };
  }
}

class TTessaro {
  #kern;
  #puffer = 0; // the arguments of the current call, in the module's memory
  #pufferGroesse = 0;

  // The loaded table: {disziplinen: count, stand: the state of its sources as the table file
  // names it ("2026-12-17"), or null}.
  tabelle;

  constructor(kern, tabelle) {
    this.#kern = kern;
    this.tabelle = tabelle;
  }

  // A buffer of at least Bytes in the module's memory, kept for the next calls.
  #platz(bytes) {
    if (bytes > this.#pufferGroesse) {
      this.#kern._free(this.#puffer);
      this.#puffer = this.#kern._malloc(bytes);
      this.#pufferGroesse = this.#puffer ? bytes : 0;
      if (!this.#puffer) {
        throw new Error('kein Speicher mehr');
      }
    }
    return this.#puffer;
  }

  // Calls an exported function with the arguments in the module's memory, a text as UTF-8 with
  // its terminating zero, bytes (a Uint8Array) as their address and length, and reads its JSON
  // answer, whose length the module tells, so that it need not be searched for its end. With
  // mitDatei, a successful answer gets the file the call wrote as datei (a Uint8Array).
  #rufen(name, argumente, { mitDatei = false } = {}) {
    const kern = this.#kern;
    try {
      const werte = argumente.map((wert) => (wert instanceof Uint8Array ? wert : String(wert)));
      let groesse = 0;
      for (const wert of werte) {
        groesse += typeof wert === 'string' ? kern.lengthBytesUTF8(wert) + 1 : wert.length;
      }
      const anfang = this.#platz(groesse);
      let stelle = anfang;
      const zeiger = werte.flatMap((wert) => {
        const wertStelle = stelle;
        if (typeof wert === 'string') {
          stelle += kern.stringToUTF8(wert, stelle, anfang + groesse - stelle) + 1;
          return [wertStelle];
        }
        kern.HEAPU8.set(wert, stelle);
        stelle += wert.length;
        return [wertStelle, wert.length];
      });
      const antwort = kern[`_tessaro_${name}`](...zeiger);
      const gelesen = JSON.parse(tessaroText.decode(
        kern.HEAPU8.subarray(antwort, antwort + kern._tessaro_antwort_laenge())));
      if (!mitDatei || gelesen.fehler) {
        return gelesen;
      }
      const datei = kern._tessaro_datei();
      return { datei: kern.HEAPU8.slice(datei, datei + kern._tessaro_datei_laenge()), ...gelesen };
    } catch (grund) {
      return { fehler: `Interner Fehler: ${grund?.message ?? grund}`, feld: '' };
    }
  }

  // A text the module writes from whole numbers (zahlen), or {fehler, feld: 'hundertstel'} for a
  // value that is none.
  #text(name, zahlen) {
    if (!zahlen.every(tessaroGanzeZahl)) {
      return { fehler: 'Hundertstel: erwartet wird eine ganze Zahl.', feld: 'hundertstel' };
    }
    return this.#kern.UTF8ToString(this.#kern[`_tessaro_${name}`](...zahlen));
  }

  // [{nr, bezeichnung, jahr, kategorie, einzel, sortnr, altersklasse, name, methode, formel,
  //   variablen_w, variablen_m}, …] in the window's order; nr counts from 0.
  disziplinen() {
    return this.#rufen('disziplinen', []);
  }

  // The entries of disziplinen() with only what choosing a discipline needs, in the same order:
  // [{nr, bezeichnung, jahr, kategorie, einzel, altersklasse, name}, …]; about half the text.
  auswahl() {
    return this.#rufen('auswahl', []);
  }

  // The groups ranked together, as rspunkte rangliste forms them, in the window's order of their
  // first discipline: [{wertung ("RW2014 -E- AK 12"), jahr, kategorie, einzel, art ("E" or "M"),
  // art_text ("Einzel" or "Mannschaft"), altersklasse ("AK 12", or "alle Altersklassen" where the
  // age class does not matter), altersklassenabhaengig, disziplinen: [nr, …]}, …].
  gruppen() {
    return this.#rufen('gruppen', []);
  }

  // disziplin: long designation or nr; zeit: "m:ss,hh"; strafpunkte: -6 to 9999. Beside the
  // points: v1_ist_zeit (whether V1 is a record time, v1_zeit_w and v1_zeit_m), sp_hinweis and
  // sp_grund as strafpunkteLesen() gives them.
  punkte(disziplin, zeit, strafpunkte = 0) {
    return this.#rufen('punkte', [disziplin, zeit, strafpunkte]);
  }

  // The slowest times for women and men that still earn punkte ("1000", "987,5" or 987.5).
  zeit(disziplin, punkte, strafpunkte = 0) {
    return this.#rufen('zeit', [disziplin, punkte, strafpunkte]);
  }

  // The multi-event sum of one competitor in a group ("RW2014 -E- AK 12"), geschlecht "w" or "m",
  // zeiten an object from discipline (name in the group, long designation or nr) to "m:ss,hh",
  // or to {zeit: "m:ss,hh", strafpunkte: -6 to 9999} for a start with penalty points.
  // Answers the group's block as "rspunkte rangliste --json" prints it: wertung, geschlecht,
  // anzahl_gewertet (the best N that count; null: all), summe_text (as the printed list words
  // it: "Summe der besten 3 Disziplinen"), disziplinen, and plaetze with the one competitor's
  // summe and punkte per discipline.
  mehrkampf(gruppe, geschlecht, zeiten) {
    const { text, fehler } = tessaroJson(zeiten);
    if (fehler !== undefined) {
      return { fehler: `Zeiten: ${fehler}`, feld: 'zeiten' };
    }
    return this.#rufen('mehrkampf', [gruppe, geschlecht, text]);
  }

  // A time as people type it ("35,5", "0:35,50", "35.50", or digits as on a stopwatch: "3550")
  // -> {zeit: 3550, text: "0:35,50"}.
  zeitLesen(text) {
    return this.#rufen('zeit_lesen', [text]);
  }

  // Penalty points as punkte() reads them ("2", "-1") -> {strafpunkte: 2, sp_hinweis: 'SP: 2',
  // sp_grund: ''}; sp_grund says why negative ones give 0 points.
  strafpunkteLesen(text) {
    return this.#rufen('strafpunkte_lesen', [text]);
  }

  // Points as the window shows them: 123456 -> '1.234,56'.
  punkteText(hundertstel) {
    return this.#text('punkte_text', [hundertstel]);
  }

  // A time as the window shows it: 7530 -> '1:15,30'; null, which zeit() answers where no time
  // earns the points, -> 'nicht erreichbar'.
  zeitText(hundertstel) {
    return hundertstel === null ? this.#text('zeit_text', [0, 0]) : this.#text('zeit_text', [hundertstel, 1]);
  }

  // A result list as "rspunkte rangliste" ranks it. liste: the file's bytes (a Uint8Array or an
  // ArrayBuffer) or a text, taken as UTF-8. optionen as the command's: beste (1 to 99; without it
  // the rulebook's count), titel (of the printed list; default "Ergebnisliste") and ausgabe:
  // - 'json' (default): the array that "rspunkte rangliste --json" prints;
  // - 'csv': {datei, kodierung_hinweis, hinweise, nicht_gewertet}: datei the bytes of "rspunkte
  //   rangliste -o" (a Uint8Array, UTF-8 with byte order mark), the rest what rspunkte reports on
  //   its error stream: how a list that is not UTF-8 was read ('' for UTF-8), the reader's notes
  //   [{zeile, text}], and the rows not ranked, [{zeile, name, disziplin, grund}];
  // - 'druck': the printed list of "rspunkte rangliste --pdf" with its texts as printed:
  //   {titel, teilnehmer, zeilen (the rows that name a start), nicht_gewertet (how many of them
  //   were not ranked; when not 0, the last section lists them), kodierung_hinweis, hinweise,
  //   abschnitte: [{ueberschrift, hinweis, spalten: [{kopf, rechts, umbrechen, fett}],
  //   zeilen: [[text per column]]}]}.
  // A list that cannot be read at all (empty, no header, a needed column missing) answers
  // {fehler, feld: 'liste'} with rspunkte's message; wrong options name 'optionen', 'beste' or
  // 'ausgabe'.
  rangliste(liste, optionen = {}) {
    const { text, fehler } = tessaroJson(optionen);
    if (fehler !== undefined) {
      return { fehler: `Optionen: ${fehler}`, feld: 'optionen' };
    }
    return this.#rufen('rangliste', [tessaroListe(liste), text], { mitDatei: optionen?.ausgabe === 'csv' });
  }

  // A result list as "rspunkte wertung" scores it: {datei, kodierung_hinweis, hinweise, formel,
  // nicht_gewertet}: datei the bytes of "rspunkte wertung -o" (the list unchanged, in its own
  // encoding, with a column "Punkte"), formel the first cell a spreadsheet would run as a
  // formula ({zeile, text} or null), nicht_gewertet the faulty rows kept with empty points,
  // [{zeile, grund}] (DQ and n.a. get empty points too, without a fault); kodierung_hinweis and
  // hinweise as in rangliste(). A list that cannot be read answers {fehler, feld: 'liste'}.
  wertung(liste) {
    return this.#rufen('wertung', [tessaroListe(liste)], { mitDatei: true });
  }
}

// Loads the module and the discipline table; both default to the files beside tessaro.mjs and
// may be given as addresses or bytes, the module also compiled (a WebAssembly.Module), and each
// as a promise of any of these: a page can start fetching and compiling before its scripts run.
// Resolves to the calculator, rejects with a German message.
export async function laden({ wasm = 'tessaro.wasm', tabelle = 'tessaro.cds' } = {}) {
  const tabellenBytes = tessaroBytes(tabelle);
  // Its failure is reported below, once the module is there; until then it must not count as
  // unhandled.
  tabellenBytes.catch(() => {});
  let ablehnen;
  const fehlschlag = new Promise((_, nein) => { ablehnen = nein; });
  const kern = await Promise.race([
    TessaroKern({
      instantiateWasm(importe, fertig) {
        tessaroInstanz(wasm, importe).then(fertig, ablehnen);
        return {};
      },
    }),
    fehlschlag,
  ]);
  const bytes = await tabellenBytes;
  const zeiger = kern._malloc(bytes.length);
  kern.HEAPU8.set(bytes, zeiger);
  const antwort = JSON.parse(kern.UTF8ToString(kern._tessaro_laden(zeiger, bytes.length)));
  kern._free(zeiger);
  if (antwort.fehler) {
    throw new Error(antwort.fehler);
  }
  return new TTessaro(kern, antwort);
}
