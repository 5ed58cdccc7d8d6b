// Numbers and designations as the page shows them. Points, V1 and times come in whole hundredths. Written out by
// hand: the first Intl.NumberFormat of a page costs the browser some 40 ms of locale data, which
// would delay the first points.

// German points: "1.234,56".
export function punkteText(hundertstel) {
  const betrag = Math.abs(hundertstel);
  const ganze = String(Math.floor(betrag / 100)).replace(/\B(?=(\d{3})+$)/g, '.');
  return `${hundertstel < 0 ? '-' : ''}${ganze},${String(betrag % 100).padStart(2, '0')}`;
}

// A count with German grouping: "1.080".
export function anzahlText(anzahl) {
  return String(anzahl).replace(/\B(?=(\d{3})+$)/g, '.');
}

// A time as the stopwatch shows it: "1:15,30".
export function zeitText(hundertstel) {
  const sekunden = Math.floor((hundertstel % 6000) / 100);
  return `${Math.floor(hundertstel / 6000)}:${String(sekunden).padStart(2, '0')},${String(hundertstel % 100).padStart(2, '0')}`;
}

// Writes a long designation into a heading so that it breaks only between its words: a browser
// would also break after the hyphens of "-E-", leaving "RW2014 -" at the end of a line.
export function bezeichnungSetzen(element, text) {
  element.replaceChildren(...text.split(/( )/).map((teil) => (teil.includes('-')
    ? Object.assign(document.createElement('span'), { className: 'am-stueck', textContent: teil })
    : teil)));
}
