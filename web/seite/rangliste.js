// The Rangliste view: a result list chosen or dropped as a file is read here and ranked by the
// module exactly as rspunkte rangliste ranks it; the page shows the rows that could not be ranked
// first, then the printed list's tables (one per group and gender), and offers the files that
// rspunkte writes, byte for byte, and the browser's print of the list (seite.css, @media print).
// Nothing of the file leaves the device. The marks "tessaro-rangliste-datei" (chosen),
// "-gerechnet" (the module's answer), "-erste" (the first tables drawn) and "-gezeigt" (all
// drawn) time a ranking (bench/web/rangliste_messen.mjs).
import { abgeben, bildAbwarten } from './ablauf.js';
import { anzahlText } from './format.js';
import { abschnittHtml } from './ranglistentabelle.js';

// Rows written into the page at a time; between two parts the browser handles input and draws.
// The first part, about a screenful, is laid out at once; the tables after it only once they come
// near the screen (seite.css), so that later parts may be larger.
const ZEILEN_ERSTER_TEIL = 100;
const ZEILEN_JE_TEIL = 400;
const STANDARDTITEL = 'Ergebnisliste';
// The lines of the scored list without points that the page names.
const GENANNTE_ZEILEN = 10;

// A cell quoted in a message: at most its first 40 characters.
const gekuerzt = (text) => (text.length > 40 ? `${text.slice(0, 40)}…` : text);
const mehrzahl = (anzahl, eins, mehr) => `${anzahlText(anzahl)} ${anzahl === 1 ? eins : mehr}`;

// Saves bytes under a file name, as a download of the browser.
function herunterladen(bytes, name) {
  const adresse = URL.createObjectURL(new Blob([bytes], { type: 'text/csv' }));
  Object.assign(document.createElement('a'), { href: adresse, download: name }).click();
  // The browser reads the data after the click has returned.
  setTimeout(() => URL.revokeObjectURL(adresse), 60000);
}

export class TRanglistenAnsicht {
  #rechner; // rangliste(bytes, optionen) and wertung(bytes), each a promise of the module's answer
  #el;
  #gemerkt; // called when the title changed
  #liste = null; // {name, bytes} of the list shown
  #lauf = 0; // counts the lists shown; a part of an older one is not written any more

  constructor({ rechner, elemente, gemerkt }) {
    this.#rechner = rechner;
    this.#el = elemente;
    this.#gemerkt = gemerkt;
    this.#titelSetzen();
  }

  einrichten() {
    const { datei, waehlen, ansicht, ablage } = this.#el;
    waehlen.addEventListener('click', () => datei.click());
    datei.addEventListener('change', () => {
      if (datei.files.length > 0) {
        this.#lesen(datei.files[0]);
      }
      datei.value = '';
    });
    ansicht.addEventListener('dragover', (ereignis) => {
      ereignis.preventDefault();
      ablage.classList.add('ziel');
    });
    ansicht.addEventListener('dragleave', (ereignis) => {
      if (!ansicht.contains(ereignis.relatedTarget)) {
        ablage.classList.remove('ziel');
      }
    });
    ansicht.addEventListener('drop', (ereignis) => {
      ereignis.preventDefault();
      ablage.classList.remove('ziel');
      const [gezogen] = ereignis.dataTransfer.files;
      if (gezogen) {
        this.#lesen(gezogen);
      }
    });
    this.#el.titel.addEventListener('input', () => {
      this.#titelSetzen();
      this.#gemerkt();
    });
    this.#el.csv.addEventListener('click', () => this.#ranglisteHerunterladen());
    this.#el.wertung.addEventListener('click', () => this.#wertungHerunterladen());
    this.#el.drucken.addEventListener('click', () => window.print());
    window.addEventListener('beforeprint', () => this.#titelSetzen());
  }

  #titel() {
    return this.#el.titel.value.trim() || STANDARDTITEL;
  }

  // The printed list's title, and the page margins' texts (seite.css, @page): the title, and
  // when and with what the list was made.
  #titelSetzen() {
    const titel = this.#titel();
    this.#el.druckTitel.textContent = titel;
    const heute = new Date();
    const datum = [heute.getDate(), heute.getMonth() + 1].map((zahl) => String(zahl).padStart(2, '0')).join('.');
    const stil = document.documentElement.style;
    stil.setProperty('--druck-titel', JSON.stringify(titel));
    stil.setProperty('--druck-vermerk', JSON.stringify(`Erstellt am ${datum}.${heute.getFullYear()} mit Tessaro im Browser`));
  }

  async #lesen(datei) {
    performance.clearMarks('tessaro-rangliste-gezeigt');
    performance.mark('tessaro-rangliste-datei');
    let bytes;
    try {
      bytes = new Uint8Array(await datei.arrayBuffer());
    } catch (grund) {
      this.#liste = null;
      this.#leeren(`${datei.name} ließ sich nicht lesen: ${grund.message}`);
      return;
    }
    this.#liste = { name: datei.name, bytes };
    await this.#zeigen();
  }

  #leeren(fehler) {
    ++this.#lauf;
    this.#el.fehler.textContent = fehler;
    this.#el.status.textContent = '';
    this.#el.hinweise.hidden = true;
    this.#el.nichtGewertet.hidden = true;
    this.#el.knoepfe.hidden = true;
    this.#el.wertungHinweis.textContent = '';
    this.#el.bloecke.replaceChildren();
  }

  async #zeigen() {
    const { name, bytes } = this.#liste;
    const druck = await this.#rechner.rangliste(bytes, { ausgabe: 'druck', titel: this.#titel() });
    performance.mark('tessaro-rangliste-gerechnet');
    if (druck.fehler) {
      this.#leeren(`${name}: ${druck.fehler}`);
      return;
    }
    this.#leeren('');
    const lauf = this.#lauf;
    const abschnitte = druck.abschnitte;
    const tabellen = abschnitte.length - (druck.nicht_gewertet > 0 ? 1 : 0);
    this.#el.status.textContent = `${name}: ${mehrzahl(druck.zeilen, 'Zeile', 'Zeilen')}, `
      + `${mehrzahl(druck.teilnehmer, 'Teilnehmer', 'Teilnehmer')} in ${mehrzahl(tabellen, 'Tabelle', 'Tabellen')}`;
    this.#hinweiseZeigen(name, druck);
    if (druck.nicht_gewertet > 0) {
      this.#nichtGewertetZeigen(abschnitte.at(-1));
    }
    this.#el.knoepfe.hidden = false;
    // What was read, the rows not ranked and the buttons come into sight together, on a phone too.
    if (this.#el.knoepfe.getBoundingClientRect().bottom > window.innerHeight) {
      this.#el.status.scrollIntoView({ block: 'start' });
    }
    await this.#abschnitteSchreiben(abschnitte, tabellen, lauf);
  }

  // What rspunkte says of the list besides its rows: how a list that is not UTF-8 was read, and
  // the reader's notes, worded as rspunkte words them.
  #hinweiseZeigen(name, { kodierung_hinweis: kodierung, hinweise }) {
    const texte = [...(kodierung ? [`${name} ${kodierung}.`] : []),
      ...hinweise.map(({ zeile, text }) => `Zeile ${zeile}: ${text}`)];
    this.#el.hinweise.replaceChildren(...texte.map((text) => Object.assign(document.createElement('li'), { textContent: text })));
    this.#el.hinweise.hidden = texte.length === 0;
  }

  // At the top and at once: every row not ranked with its line and reason.
  #nichtGewertetZeigen({ zeilen }) {
    this.#el.nichtGewertetTitel.textContent = `${mehrzahl(zeilen.length, 'Zeile', 'Zeilen')} nicht gewertet:`;
    this.#el.nichtGewertet.querySelector('ul').replaceChildren(...zeilen.map(([zeile, name, disziplin, grund]) => {
      const eintrag = document.createElement('li');
      const wer = [name, disziplin].filter(Boolean).join(', ');
      eintrag.textContent = `Zeile ${zeile}${wer ? ` (${wer})` : ''}: ${grund}`;
      return eintrag;
    }));
    this.#el.nichtGewertet.hidden = false;
  }

  // Writes the tables in parts, so that the page answers while a long list is set; the section
  // of rows not ranked is printed at the end, as rspunkte prints it.
  async #abschnitteSchreiben(abschnitte, tabellen, lauf) {
    let teil = '';
    let zeilen = 0;
    let erster = true;
    for (const [i, abschnitt] of abschnitte.entries()) {
      teil += abschnittHtml(abschnitt, i < tabellen ? 'abschnitt' : 'abschnitt nur-druck');
      zeilen += abschnitt.zeilen.length;
      if (zeilen >= (erster ? ZEILEN_ERSTER_TEIL : ZEILEN_JE_TEIL) || i === abschnitte.length - 1) {
        this.#el.bloecke.insertAdjacentHTML('beforeend', teil);
        teil = '';
        zeilen = 0;
        if (erster) {
          erster = false;
          await bildAbwarten();
          performance.mark('tessaro-rangliste-erste');
        } else {
          await abgeben();
        }
        if (lauf !== this.#lauf) {
          return;
        }
      }
    }
    await bildAbwarten();
    performance.mark('tessaro-rangliste-gezeigt');
  }

  #dateiname(zusatz) {
    return `${this.#liste.name.replace(/\.[^.]*$/, '')}-${zusatz}.csv`;
  }

  async #ranglisteHerunterladen() {
    const antwort = await this.#rechner.rangliste(this.#liste.bytes, { ausgabe: 'csv' });
    this.#el.fehler.textContent = antwort.fehler ? `Rangliste: ${antwort.fehler}` : '';
    if (!antwort.fehler) {
      herunterladen(antwort.datei, this.#dateiname('rangliste'));
    }
  }

  // The list with a column of points, as rspunkte wertung writes it; a faulty row keeps empty
  // points, which the page says, as it warns of a cell that a spreadsheet would run as a formula.
  async #wertungHerunterladen() {
    const antwort = await this.#rechner.wertung(this.#liste.bytes);
    this.#el.fehler.textContent = antwort.fehler ? `Gewertete Liste: ${antwort.fehler}` : '';
    if (antwort.fehler) {
      return;
    }
    herunterladen(antwort.datei, this.#dateiname('gewertet'));
    const leer = antwort.nicht_gewertet.map(({ zeile }) => zeile);
    const welche = leer.slice(0, GENANNTE_ZEILEN).join(', ') + (leer.length > GENANNTE_ZEILEN ? ', …' : '');
    const texte = [];
    if (leer.length > 0) {
      texte.push(`In der gewerteten Liste bleiben die Punkte von ${mehrzahl(leer.length, 'Zeile', 'Zeilen')} `
        + `mit Fehlern leer (${welche}), wie die von DQ und n.a.`);
    }
    if (antwort.formel) {
      texte.push(`Warnung: Zeile ${antwort.formel.zeile}: „${gekuerzt(antwort.formel.text)}“ würde eine Tabellenkalkulation `
        + 'als Formel lesen; die Liste bleibt, wie sie ist – vor dem Weitergeben prüfen.');
    }
    this.#el.wertungHinweis.textContent = texte.join(' ');
  }
}
