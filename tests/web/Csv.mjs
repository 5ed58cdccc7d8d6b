// Reading rspunkte's CSV back in the tests, as a spreadsheet reads it.

// The records of a CSV text: quotes, doubled quotes, separators and line breaks within quotes.
export function csvLesen(text, trenner) {
  const datensaetze = [];
  let felder = [];
  let feld = '';
  let zitiert = false;
  for (let i = 0; i < text.length; ++i) {
    const zeichen = text[i];
    if (zitiert) {
      if (zeichen !== '"') {
        feld += zeichen;
      } else if (text[i + 1] === '"') {
        feld += '"';
        ++i;
      } else {
        zitiert = false;
      }
    } else if (zeichen === '"') {
      zitiert = true;
    } else if (zeichen === trenner || zeichen === '\n') {
      felder.push(zeichen === '\n' ? feld.replace(/\r$/, '') : feld);
      feld = '';
      if (zeichen === '\n') {
        datensaetze.push(felder);
        felder = [];
      }
    } else {
      feld += zeichen;
    }
  }
  return feld === '' && felder.length === 0 ? datensaetze : [...datensaetze, [...felder, feld]];
}

// The blocks of a ranking's CSV (base64, as ListenErwartungErzeugen.mjs keeps it), between blank
// lines: each a list of records, its title, its head, its rows.
export function csvBloecke(base64) {
  const bloecke = [[]];
  for (const datensatz of csvLesen(Buffer.from(base64, 'base64').toString('utf8').replace(/^\ufeff/, ''), ';')) {
    if (datensatz.length === 1 && datensatz[0] === '') {
      bloecke.push([]);
    } else {
      bloecke.at(-1).push(datensatz);
    }
  }
  return bloecke;
}

// A printed cell as the CSV writes it: points without grouping ("1.234,56" → "1234,56"), and a
// text that a spreadsheet would run as a formula ("=1+2", not "-12,5") behind an apostrophe.
export function wieCsv(zelle) {
  const ohneGruppen = /^-?\d{1,3}(\.\d{3})+,\d\d$/.test(zelle) ? zelle.replaceAll('.', '') : zelle;
  return /^[=+\-@\t\r]/.test(ohneGruppen) && !/^[+-]?\d+([.,]\d+)?$/.test(ohneGruppen) ? `'${ohneGruppen}` : ohneGruppen;
}
