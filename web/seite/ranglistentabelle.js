// The tables of the Rangliste view as HTML, from the printed list the module gives (the texts as
// rspunkte prints them): the same markup for the screen and for the browser's print (seite.css).

// The rows of a table that a page break may not separate from its head.
const ERSTE_ZEILEN = 3;

const ZEICHEN = { '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' };
const html = (text) => text.replace(/[&<>"]/g, (zeichen) => ZEICHEN[zeichen]);

// The class names of a column's cells (seite.css).
function spaltenKlasse({ rechts, fett, umbrechen }) {
  const klassen = [rechts && 'rechts', fett && 'fett', !umbrechen && 'fest'].filter(Boolean);
  return klassen.length > 0 ? ` class="${klassen.join(' ')}"` : '';
}

function zeilenHtml(zeilen, klassen) {
  return zeilen.map((zeile) => `<tr>${zeile.map((text, i) => `<td${klassen[i]}>${html(text)}</td>`).join('')}</tr>`).join('');
}

// Print sets a table of many columns in smaller type, as rspunkte's PDF does, so that names keep
// their line (seite.css).
function schriftKlasse(spalten) {
  if (spalten >= 12) {
    return ' viele-spalten';
  }
  return spalten >= 10 ? ' mehr-spalten' : '';
}

// One section of the printed list as a table: its heading and the column heads in the head, which
// print repeats on every page; the first rows in a body of their own that a page break keeps
// together with the head.
export function abschnittHtml({ ueberschrift, hinweis, spalten, zeilen }, klasse) {
  const klassen = spalten.map(spaltenKlasse);
  const kopf = spalten.map((spalte, i) => `<th scope="col"${klassen[i]}>${html(spalte.kopf)}</th>`).join('');
  const hinweisHtml = hinweis ? ` <span class="hinweis">${html(hinweis)}</span>` : '';
  return `<div class="${klasse}${schriftKlasse(spalten.length)}"><table><thead>`
    + `<tr class="abschnittskopf"><th colspan="${spalten.length}" scope="colgroup"><span class="ueberschrift">${html(ueberschrift)}</span>${hinweisHtml}</th></tr>`
    + `<tr>${kopf}</tr></thead>`
    + `<tbody class="anfang">${zeilenHtml(zeilen.slice(0, ERSTE_ZEILEN), klassen)}</tbody>`
    + `<tbody>${zeilenHtml(zeilen.slice(ERSTE_ZEILEN), klassen)}</tbody></table></div>`;
}
