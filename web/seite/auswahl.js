// The choice of a discipline in four steps: year → individual/team → age class → discipline; each
// step offers only what the one above has. What the person chose last is kept as a wish, so
// that a step which has to fall back (a year without that age class) returns to it once it
// exists again: changing the year and back leaves the choice as it was.

// Where the age class does not matter (the years without age classes), every age class counts.
const OHNE_ALTERSKLASSE = 'alle Altersklassen';
export const altersklasseText = (d) => (d.altersklassenabhaengig ? d.altersklasse : OHNE_ALTERSKLASSE);
const artVon = (d) => (d.einzel ? 'E' : 'M');
const eindeutig = (werte) => [...new Set(werte)];

// Fills a select with [value, text] pairs and chooses the wished value where it exists, else the
// first.
function optionenSetzen(auswahl, eintraege, gewuenscht) {
  auswahl.replaceChildren(...eintraege.map(([wert, text]) => new Option(text, wert)));
  auswahl.value = eintraege.some(([wert]) => wert === gewuenscht) ? gewuenscht : (eintraege[0]?.[0] ?? '');
}

const STUFEN = ['jahr', 'art', 'altersklasse', 'disziplin'];

export class TAuswahl {
  #disziplinen;
  #felder; // the four selects: jahr, art, altersklasse, disziplin
  wunsch;

  // disziplinen as auswahl() answers; wunsch as wunsch was before, or {}.
  constructor(disziplinen, felder, wunsch) {
    this.#disziplinen = disziplinen;
    this.#felder = felder;
    this.wunsch = { ...wunsch };
    this.aufbauen('jahr');
  }

  // The discipline with this long designation becomes the wish; false when the table has none.
  waehlen(bezeichnung) {
    const d = this.#disziplinen.find((kandidat) => kandidat.bezeichnung === bezeichnung);
    if (!d) {
      return false;
    }
    this.wunsch = { jahr: String(d.jahr), art: artVon(d), altersklasse: altersklasseText(d), name: d.name, kategorie: d.kategorie };
    this.aufbauen('jahr');
    return true;
  }

  // After the person changed the select of a step: that step joins the wish and the steps below
  // are built anew.
  geaendert(stufe) {
    if (stufe === 'disziplin') {
      const { name, kategorie } = this.disziplin;
      Object.assign(this.wunsch, { name, kategorie });
    } else {
      this.wunsch[stufe] = this.#felder[stufe].value;
      this.aufbauen(STUFEN[STUFEN.indexOf(stufe) + 1]);
    }
  }

  // The step ab and every step below it, from the wish.
  aufbauen(ab) {
    const start = STUFEN.indexOf(ab);
    const f = this.#felder;
    if (start <= 0) {
      const jahre = eindeutig(this.#disziplinen.map((d) => String(d.jahr)));
      optionenSetzen(f.jahr, jahre.map((j) => [j, j]), this.wunsch.jahr);
    }
    if (start <= 1) {
      const arten = eindeutig(this.imJahr().map(artVon));
      optionenSetzen(f.art, arten.map((a) => [a, a === 'E' ? 'Einzel' : 'Mannschaft']), this.wunsch.art);
    }
    if (start <= 2) {
      const klassen = eindeutig(this.imJahr().filter((d) => artVon(d) === f.art.value).map(altersklasseText));
      optionenSetzen(f.altersklasse, klassen.map((ak) => [ak, ak]), this.wunsch.altersklasse);
    }
    const gruppe = this.gruppe();
    const mehrere = this.mehrereKategorien();
    const gewuenscht = gruppe.find((d) => d.name === this.wunsch.name && d.kategorie === this.wunsch.kategorie)
      ?? gruppe.find((d) => d.name === this.wunsch.name);
    optionenSetzen(f.disziplin, gruppe.map((d) => [String(d.nr), mehrere ? `${d.name} (${d.kategorie})` : d.name]),
      gewuenscht && String(gewuenscht.nr));
  }

  imJahr() {
    return this.#disziplinen.filter((d) => String(d.jahr) === this.#felder.jahr.value);
  }

  // The disciplines of the chosen year, individual/team and age class, in the window's order.
  gruppe() {
    const { art, altersklasse } = this.#felder;
    return this.imJahr().filter((d) => artVon(d) === art.value && altersklasseText(d) === altersklasse.value);
  }

  // Whether the chosen year ranks more than one category (2007: RW and DP).
  mehrereKategorien() {
    return eindeutig(this.imJahr().map((d) => d.kategorie)).length > 1;
  }

  get disziplin() {
    return this.#disziplinen[Number(this.#felder.disziplin.value)];
  }

  // The first and the last year of the table.
  get jahre() {
    const jahre = this.#disziplinen.map((d) => d.jahr);
    return [Math.min(...jahre), Math.max(...jahre)];
  }
}
