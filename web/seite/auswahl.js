// The choice of a discipline in four steps: year → individual/team → age class → discipline; each
// step offers only what the one above has. The steps are the module's groups (gruppen()), named
// as the module names them; a year that ranks two categories under one age class (2007: RW and
// DP) offers both groups' disciplines together. What the person chose last is kept as a wish, so
// that a step which has to fall back (a year without that age class) returns to it once it
// exists again: changing the year and back leaves the choice as it was.

const eindeutig = (werte) => [...new Set(werte)];

// Fills a select with [value, text] pairs and chooses the wished value where it exists, else the
// first.
function optionenSetzen(auswahl, eintraege, gewuenscht) {
  auswahl.replaceChildren(...eintraege.map(([wert, text]) => new Option(text, wert)));
  auswahl.value = eintraege.some(([wert]) => wert === gewuenscht) ? gewuenscht : (eintraege[0]?.[0] ?? '');
}

const STUFEN = ['jahr', 'art', 'altersklasse', 'disziplin'];

export class TAuswahl {
  #disziplinen; // as auswahl() answers, indexed by nr
  #gruppen; // as gruppen() answers, each with its disziplinen's entries as eintraege
  #gruppeVon; // nr → group
  #felder; // the four selects: jahr, art, altersklasse, disziplin
  wunsch;

  // disziplinen and gruppen as auswahl() and gruppen() answer; wunsch as wunsch was before, or {}.
  constructor(disziplinen, gruppen, felder, wunsch) {
    this.#disziplinen = disziplinen;
    this.#gruppen = gruppen.map((g) => ({ ...g, eintraege: g.disziplinen.map((nr) => disziplinen[nr]) }));
    this.#gruppeVon = new Map(this.#gruppen.flatMap((g) => g.disziplinen.map((nr) => [nr, g])));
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
    const g = this.#gruppeVon.get(d.nr);
    this.wunsch = { jahr: String(g.jahr), art: g.art, altersklasse: g.altersklasse, name: d.name, kategorie: d.kategorie };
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
      const jahre = eindeutig(this.#gruppen.map((g) => String(g.jahr)));
      optionenSetzen(f.jahr, jahre.map((j) => [j, j]), this.wunsch.jahr);
    }
    if (start <= 1) {
      const arten = new Map(this.imJahr().map((g) => [g.art, g.art_text]));
      optionenSetzen(f.art, [...arten], this.wunsch.art);
    }
    if (start <= 2) {
      const klassen = eindeutig(this.imJahr().filter((g) => g.art === f.art.value).map((g) => g.altersklasse));
      optionenSetzen(f.altersklasse, klassen.map((ak) => [ak, ak]), this.wunsch.altersklasse);
    }
    const gruppe = this.gruppe();
    const mehrere = this.mehrereKategorien();
    const gewuenscht = gruppe.find((d) => d.name === this.wunsch.name && d.kategorie === this.wunsch.kategorie)
      ?? gruppe.find((d) => d.name === this.wunsch.name);
    optionenSetzen(f.disziplin, gruppe.map((d) => [String(d.nr), mehrere ? `${d.name} (${d.kategorie})` : d.name]),
      gewuenscht && String(gewuenscht.nr));
  }

  // The groups of the chosen year.
  imJahr() {
    return this.#gruppen.filter((g) => String(g.jahr) === this.#felder.jahr.value);
  }

  // The groups of the chosen year, individual/team and age class: one per category, each with
  // its entries as eintraege.
  gruppen() {
    const { art, altersklasse } = this.#felder;
    return this.imJahr().filter((g) => g.art === art.value && g.altersklasse === altersklasse.value);
  }

  // Their disciplines in the window's order.
  gruppe() {
    return this.gruppen().flatMap((g) => g.eintraege).sort((a, b) => a.nr - b.nr);
  }

  // Whether the chosen year ranks more than one category (2007: RW and DP).
  mehrereKategorien() {
    return eindeutig(this.imJahr().map((g) => g.kategorie)).length > 1;
  }

  get disziplin() {
    return this.#disziplinen[Number(this.#felder.disziplin.value)];
  }

  // The first and the last year of the table.
  get jahre() {
    const jahre = this.#gruppen.map((g) => g.jahr);
    return [Math.min(...jahre), Math.max(...jahre)];
  }
}
