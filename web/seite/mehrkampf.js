// The Mehrkampf view: one row per discipline of the chosen group with its time, penalty points
// and the points the module gives; below them the multi-event sum, as a ranked list counts it and
// words it. Each group's sheet is kept until the person clears it.
import { eingabeLesen, feldMarkieren, STRAFPUNKTE_FORTSETZUNGEN, ZEIT_FORTSETZUNGEN } from './eingabe.js';
import { bezeichnungSetzen } from './format.js';

function feldBauen(id, beschriftung, eingabeart, platzhalter, wert) {
  const feld = Object.assign(document.createElement('input'), {
    id, inputMode: eingabeart, autocomplete: 'off', spellcheck: false, placeholder: platzhalter, value: wert ?? '',
  });
  feld.setAttribute('aria-label', beschriftung);
  return feld;
}

export class TMehrkampf {
  #tessaro;
  #boegen; // {wertung: {name: {zeit, strafpunkte}}}, as typed
  #gemerkt; // called after every change of a sheet
  #el;

  constructor({ tessaro, boegen, gemerkt, elemente }) {
    this.#tessaro = tessaro;
    this.#boegen = boegen;
    this.#gemerkt = gemerkt;
    this.#el = elemente;
  }

  // The rows for the disciplines of the chosen groups (as TAuswahl.gruppen() gives them), with
  // what was typed into their sheets before. Where two groups of one age class rank the same names
  // (2007: RW and DP), each row names its category.
  aufbauen(gruppen) {
    const mitKategorie = gruppen.length > 1;
    this.#el.tabelle.tBodies[0].replaceChildren(
      ...gruppen.flatMap((g) => g.eintraege.map((d) => this.#zeileBauen(g.wertung, d, mitKategorie))));
    bezeichnungSetzen(this.#el.titel, `Mehrkampf ${gruppen.map((g) => g.wertung).join(' / ')}`);
    this.zeigen();
  }

  #zeileBauen(wertung, d, mitKategorie) {
    const eintrag = this.#boegen[wertung]?.[d.name] ?? {};
    const name = mitKategorie ? `${d.name} (${d.kategorie})` : d.name;
    const zeile = document.createElement('tr');
    Object.assign(zeile.dataset, { wertung, name: d.name });
    const kopf = Object.assign(document.createElement('th'), { scope: 'row', textContent: name });
    const zeit = feldBauen(`mehrkampf-zeit-${d.nr}`, `Zeit ${name}`, 'decimal', 'Zeit', eintrag.zeit);
    const gelesen = Object.assign(document.createElement('output'), { id: `mehrkampf-gelesen-${d.nr}`, className: 'gelesen' });
    zeit.setAttribute('aria-describedby', gelesen.id);
    const sp = feldBauen(`mehrkampf-sp-${d.nr}`, `Strafpunkte ${name}`, 'numeric', 'SP', eintrag.strafpunkte);
    for (const feld of [zeit, sp]) {
      feld.addEventListener('input', () => this.#eintragen(zeile));
      feld.addEventListener('blur', () => this.zeigen());
    }
    const zellen = [[zeit, gelesen], [sp], [document.createElement('output')]].map((inhalt) => {
      const zelle = document.createElement('td');
      zelle.append(...inhalt);
      return zelle;
    });
    ['zeit', 'sp', 'punkte'].forEach((art, i) => zellen[i].classList.add(art));
    zeile.append(kopf, ...zellen);
    return zeile;
  }

  #eintragen(zeile) {
    const [zeit, strafpunkte] = [...zeile.querySelectorAll('input')].map((feld) => feld.value);
    const { wertung, name } = zeile.dataset;
    const bogen = this.#boegen[wertung] ?? {};
    if (zeit === '' && strafpunkte === '') {
      delete bogen[name];
    } else {
      bogen[name] = { zeit, strafpunkte };
    }
    if (Object.keys(bogen).length > 0) {
      this.#boegen[wertung] = bogen;
    } else {
      delete this.#boegen[wertung];
    }
    this.zeigen();
    this.#gemerkt();
  }

  // Clears the sheets of the rows shown.
  leeren() {
    const zeilen = [...this.#el.tabelle.tBodies[0].rows];
    for (const zeile of zeilen) {
      for (const feld of zeile.querySelectorAll('input')) {
        feld.value = '';
      }
      delete this.#boegen[zeile.dataset.wertung];
    }
    this.zeigen();
    this.#gemerkt();
    zeilen[0]?.querySelector('input').focus();
  }

  // Reads every row and asks the module once per group: points per row, the sums below.
  zeigen() {
    const zeilen = [...this.#el.tabelle.tBodies[0].rows];
    const jeWertung = new Map();
    let fehler = '';
    for (const zeile of zeilen) {
      const start = this.#zeileLesen(zeile);
      fehler ||= start.fehler ? `${zeile.dataset.name}: ${start.fehler}` : '';
      if (start.wert) {
        const { wertung, name } = zeile.dataset;
        jeWertung.set(wertung, { ...jeWertung.get(wertung), [name]: start.wert });
      }
    }
    const summen = [];
    for (const [wertung, zeiten] of jeWertung) {
      const block = this.#tessaro.mehrkampf(wertung, this.#el.geschlecht.value, zeiten);
      if (block.fehler) {
        fehler ||= block.fehler;
        continue;
      }
      this.#punkteEintragen(zeilen.filter((z) => z.dataset.wertung === wertung), block);
      summen.push([`${block.summe_text}${jeWertung.size > 1 ? ` (${wertung})` : ''}`,
        this.#tessaro.punkteText(block.plaetze[0].summe)]);
    }
    this.#summenZeigen(summen);
    this.#el.fehler.textContent = fehler;
  }

  // A row's time and penalty points as the module takes them, or the message for the row.
  #zeileLesen(zeile) {
    const [zeitFeld, spFeld] = zeile.querySelectorAll('input');
    const zeit = eingabeLesen(zeitFeld.value, (text) => this.#tessaro.zeitLesen(text), ZEIT_FORTSETZUNGEN);
    const sp = eingabeLesen(spFeld.value, (text) => this.#tessaro.strafpunkteLesen(text), STRAFPUNKTE_FORTSETZUNGEN);
    zeile.querySelector('.gelesen').textContent = zeit.wert ? `= ${zeit.wert.text}` : '';
    zeile.querySelector('.punkte output').textContent = '';
    const fehler = [feldMarkieren(zeitFeld, zeit), feldMarkieren(spFeld, sp)].find((meldung) => meldung);
    if (!zeit.wert || sp.fehler) {
      return { fehler };
    }
    return { wert: { zeit: zeit.wert.text, strafpunkte: sp.leer ? 0 : sp.wert.strafpunkte } };
  }

  #punkteEintragen(zeilen, block) {
    const punkte = new Map(block.disziplinen.map((name, i) => [name, block.plaetze[0].punkte[i]]));
    for (const zeile of zeilen.filter((z) => punkte.has(z.dataset.name))) {
      zeile.querySelector('.punkte output').textContent = this.#tessaro.punkteText(punkte.get(zeile.dataset.name));
    }
  }

  #summenZeigen(summen) {
    this.#el.summen.replaceChildren(...summen.flatMap(([text, wert]) => {
      const dt = Object.assign(document.createElement('dt'), { textContent: text });
      const dd = Object.assign(document.createElement('dd'), { className: 'punkte' });
      dd.append(Object.assign(document.createElement('output'), { textContent: wert }));
      return [dt, dd];
    }));
  }
}
