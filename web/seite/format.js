// Counts and designations as the page shows them; points and times come as texts from the module.

// A count with German grouping: "1.080". Written out by hand: the first Intl.NumberFormat of a
// page costs the browser some 40 ms of locale data.
export function anzahlText(anzahl) {
  return String(anzahl).replace(/\B(?=(\d{3})+$)/g, '.');
}

// Writes a long designation into a heading so that it breaks only between its words: a browser
// would also break after the hyphens of "-E-", leaving "RW2014 -" at the end of a line.
export function bezeichnungSetzen(element, text) {
  element.replaceChildren(...text.split(/( )/).map((teil) => (teil.includes('-')
    ? Object.assign(document.createElement('span'), { className: 'am-stueck', textContent: teil })
    : teil)));
}
