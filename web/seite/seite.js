// The page: cascading choices of the discipline, and three views over the same calculator.
// Every number comes from the module; this file only chooses, formats and shows. The marks
// "tessaro-geladen", "tessaro-disziplinen" and "tessaro-erste-punkte" time the start
// (bench/web/seite_messen.mjs).
import { laden } from './tessaro.mjs';

const el = (id) => document.getElementById(id);

// Points and V1 come in whole hundredths, shown as German numbers ("1.234,56"). Written out by
// hand: the first Intl.NumberFormat of a page costs the browser some 40 ms of locale data, which
// would delay the first points.
const punkteText = (hundertstel) => {
  const betrag = Math.abs(hundertstel);
  const ganze = String(Math.floor(betrag / 100)).replace(/\B(?=(\d{3})+$)/g, '.');
  return `${hundertstel < 0 ? '-' : ''}${ganze},${String(betrag % 100).padStart(2, '0')}`;
};
const zeitText = (hundertstel) => {
  const sekunden = Math.floor((hundertstel % 6000) / 100);
  return `${Math.floor(hundertstel / 6000)}:${String(sekunden).padStart(2, '0')},${String(hundertstel % 100).padStart(2, '0')}`;
};

// The group a discipline is ranked in ("RW2014 -E- AK 12"): its long designation without the
// discipline's name.
const wertungVon = (d) => d.bezeichnung.slice(0, d.bezeichnung.length - d.name.length).replace(/( \*)? $/, '');

// Age class texts that mean "every age class" read better as such.
const OHNE_ALTERSKLASSE = 'alle Altersklassen';
const altersklasseText = (d) => (d.altersklasse === '' || d.altersklasse === 'nicht relevant' ? OHNE_ALTERSKLASSE : d.altersklasse);

let tessaro;
let disziplinen = [];
// The first entry of the list: every choice starts at it.
const ERSTE_DISZIPLIN = '0';

// Fills a select with [value, text] pairs and keeps the previous choice where it still exists.
function optionenSetzen(auswahl, eintraege) {
  const vorher = auswahl.value;
  auswahl.replaceChildren(...eintraege.map(([wert, text]) => new Option(text, wert)));
  if (eintraege.some(([wert]) => wert === vorher)) {
    auswahl.value = vorher;
  }
}

const eindeutig = (werte) => [...new Set(werte)];

function imJahr() {
  return disziplinen.filter((d) => String(d.jahr) === el('jahr').value);
}

function inGruppe() {
  return imJahr().filter((d) => (d.einzel ? 'E' : 'M') === el('art').value
    && altersklasseText(d) === el('altersklasse').value);
}

// Year → individual/team → age class → discipline; each level offers only what the one above has.
function auswahlAufbauen(ab) {
  const stufen = ['jahr', 'art', 'altersklasse', 'disziplin'];
  const start = stufen.indexOf(ab);
  if (start <= 0) {
    optionenSetzen(el('jahr'), eindeutig(disziplinen.map((d) => String(d.jahr))).map((j) => [j, j]));
  }
  if (start <= 1) {
    optionenSetzen(el('art'), eindeutig(imJahr().map((d) => (d.einzel ? 'E' : 'M')))
      .map((a) => [a, a === 'E' ? 'Einzel' : 'Mannschaft']));
  }
  if (start <= 2) {
    const art = el('art').value;
    optionenSetzen(el('altersklasse'), eindeutig(imJahr().filter((d) => (d.einzel ? 'E' : 'M') === art)
      .map(altersklasseText)).map((ak) => [ak, ak]));
  }
  const gruppe = inGruppe();
  const mehrereKategorien = eindeutig(imJahr().map((d) => d.kategorie)).length > 1;
  optionenSetzen(el('disziplin'), gruppe.map((d) => [String(d.nr), mehrereKategorien ? `${d.name} (${d.kategorie})` : d.name]));
}

function fehlerZeigen(feld, ausgabe, antwort) {
  el(ausgabe).textContent = antwort?.fehler ?? '';
  el(feld).setAttribute('aria-invalid', antwort?.fehler ? 'true' : 'false');
}

// The time as typed; an empty field counts as 0:00,00, which its placeholder shows.
function zeitAusFeld(feld) {
  const text = feld.value.trim();
  return text === '' ? { zeit: 0, text: '0:00,00' } : tessaro.zeitLesen(text);
}

function punkteZeigen(disziplin = el('disziplin').value) {
  const zeit = zeitAusFeld(el('zeit'));
  fehlerZeigen('zeit', 'punkte-fehler', zeit.fehler ? zeit : null);
  const sp = el('strafpunkte').value.trim() || '0';
  const e = zeit.fehler ? zeit : tessaro.punkte(disziplin, zeit.text, sp);
  if (!zeit.fehler) {
    fehlerZeigen('strafpunkte', 'punkte-fehler', e.feld === 'strafpunkte' ? e : null);
  }
  const ok = !e.fehler;
  el('punkte-w').textContent = ok ? punkteText(e.punkte_w) : '–';
  el('punkte-m').textContent = ok ? punkteText(e.punkte_m) : '–';
  el('sp-hinweis').textContent = ok ? e.sp_hinweis : '';
  el('sp-hinweis').hidden = !ok || e.sp_hinweis === '';
  el('v1').textContent = ok ? `${punkteText(e.v1_w)} / ${punkteText(e.v1_m)}` : '–';
  el('v1-bedeutung').textContent = ok ? e.v1_bedeutung : '';
  el('v1-zeit').textContent = ok ? `${e.v1_zeit_w} / ${e.v1_zeit_m}` : '–';
  el('formel').textContent = ok ? e.formel : '–';
  el('ak').textContent = ok ? e.altersklasse : '';
  if (ok && performance.getEntriesByName('tessaro-erste-punkte').length === 0) {
    performance.mark('tessaro-erste-punkte');
  }
}

function zielzeitZeigen() {
  const punkte = el('zielpunkte').value.trim() || '1000';
  const z = tessaro.zeit(el('disziplin').value, punkte);
  fehlerZeigen('zielpunkte', 'ziel-fehler', z.fehler ? z : null);
  const text = (zeit) => (zeit === null ? 'nicht erreichbar' : zeitText(zeit));
  el('ziel-w').textContent = z.fehler ? '–' : text(z.zeit_w);
  el('ziel-m').textContent = z.fehler ? '–' : text(z.zeit_m);
}

// One row per discipline of the chosen group; the times stay while the group stays.
function mehrkampfAufbauen() {
  const zeilen = inGruppe().map((d) => {
    const zeile = document.createElement('tr');
    zeile.dataset.nr = d.nr;
    zeile.dataset.wertung = wertungVon(d);
    zeile.dataset.name = d.name;
    const name = document.createElement('td');
    name.textContent = d.name;
    const zelle = document.createElement('td');
    const feld = document.createElement('input');
    feld.autocomplete = 'off';
    feld.placeholder = '–';
    feld.id = `mehrkampf-zeit-${d.nr}`;
    feld.setAttribute('aria-label', `Zeit ${d.name}`);
    feld.addEventListener('input', mehrkampfZeigen);
    zelle.append(feld);
    const punkte = document.createElement('td');
    punkte.append(document.createElement('output'));
    zeile.append(name, zelle, punkte);
    return zeile;
  });
  el('mehrkampf-tabelle').tBodies[0].replaceChildren(...zeilen);
  mehrkampfZeigen();
}

// The module ranks the times of each group (a year may rank two categories) as one competitor:
// points per discipline and the sum of the best N, as a ranked list counts them.
function mehrkampfZeigen() {
  const geschlecht = el('geschlecht').value;
  const zeilen = [...el('mehrkampf-tabelle').tBodies[0].rows];
  const zeitenJeWertung = new Map();
  let fehler = null;
  for (const zeile of zeilen) {
    const feld = zeile.querySelector('input');
    const zeit = feld.value.trim() === '' ? null : tessaro.zeitLesen(feld.value);
    feld.setAttribute('aria-invalid', zeit?.fehler ? 'true' : 'false');
    fehler ??= zeit?.fehler ? zeit : null;
    zeile.querySelector('output').textContent = '';
    if (zeit && !zeit.fehler) {
      const zeiten = zeitenJeWertung.get(zeile.dataset.wertung) ?? {};
      zeiten[zeile.dataset.name] = zeit.text;
      zeitenJeWertung.set(zeile.dataset.wertung, zeiten);
    }
  }
  const summen = [];
  for (const [wertung, zeiten] of zeitenJeWertung) {
    const block = tessaro.mehrkampf(wertung, geschlecht, zeiten);
    if (block.fehler) {
      fehler ??= block;
      continue;
    }
    const punkte = new Map(block.disziplinen.map((name, i) => [name, block.plaetze[0].punkte[i]]));
    for (const zeile of zeilen.filter((z) => z.dataset.wertung === wertung && punkte.has(z.dataset.name))) {
      zeile.querySelector('output').textContent = punkteText(punkte.get(zeile.dataset.name));
    }
    const welche = block.anzahl_gewertet === null ? 'aller Disziplinen' : `der besten ${block.anzahl_gewertet}`;
    const bei = zeitenJeWertung.size > 1 ? ` (${wertung})` : '';
    summen.push([`Summe ${welche}${bei}`, punkteText(block.plaetze[0].summe)]);
  }
  el('mehrkampf-summen').replaceChildren(...summen.flatMap(([text, wert]) => {
    const dt = document.createElement('dt');
    dt.textContent = text;
    const dd = document.createElement('dd');
    dd.className = 'punkte';
    dd.append(Object.assign(document.createElement('output'), { textContent: wert }));
    return [dt, dd];
  }));
  el('mehrkampf-fehler').textContent = fehler?.fehler ?? '';
}

// A target time scores every possible time once; it is worked out only while its view is shown.
function allesZeigen() {
  punkteZeigen();
  if (!el('ansicht-zielzeit').hidden) {
    zielzeitZeigen();
  }
}

// Tabs: click or arrow keys, as a tab list is used with the keyboard.
function reiterEinrichten() {
  const reiter = [...document.querySelectorAll('[role="tab"]')];
  const waehlen = (gewaehlt) => {
    for (const r of reiter) {
      const an = r === gewaehlt;
      r.setAttribute('aria-selected', String(an));
      r.tabIndex = an ? 0 : -1;
      el(r.getAttribute('aria-controls')).hidden = !an;
    }
    el('feld-disziplin').hidden = gewaehlt.id === 'reiter-mehrkampf';
    if (disziplinen.length > 0) {
      allesZeigen();
    }
  };
  reiter.forEach((r, i) => {
    r.addEventListener('click', () => waehlen(r));
    r.addEventListener('keydown', (ereignis) => {
      const schritt = { ArrowRight: 1, ArrowLeft: -1 }[ereignis.key];
      if (schritt) {
        const naechster = reiter[(i + schritt + reiter.length) % reiter.length];
        naechster.focus();
        waehlen(naechster);
      }
    });
  });
}

function ereignisseEinrichten() {
  for (const [id, stufe] of [['jahr', 'art'], ['art', 'altersklasse'], ['altersklasse', 'disziplin']]) {
    el(id).addEventListener('change', () => {
      auswahlAufbauen(stufe);
      mehrkampfAufbauen();
      allesZeigen();
    });
  }
  el('disziplin').addEventListener('change', allesZeigen);
  el('zeit').addEventListener('input', () => punkteZeigen());
  el('strafpunkte').addEventListener('input', () => punkteZeigen());
  el('zielpunkte').addEventListener('input', zielzeitZeigen);
  el('geschlecht').addEventListener('change', mehrkampfZeigen);
}

// Until the next frame is on screen; a hidden tab draws none, so it goes on at once.
function bildAbwarten() {
  return document.hidden ? Promise.resolve()
    : new Promise((weiter) => requestAnimationFrame(() => setTimeout(weiter)));
}

async function starten() {
  reiterEinrichten();
  try {
    tessaro = await laden(window.tessaroVorab);
    performance.mark('tessaro-geladen');
  } catch (grund) {
    el('status').textContent = `Die Tabelle ließ sich nicht laden: ${grund.message}`;
    return;
  }
  // The choices start at the first discipline in the window's order: its points are on screen
  // before the list for the choices is built.
  punkteZeigen(ERSTE_DISZIPLIN);
  await bildAbwarten();
  disziplinen = tessaro.auswahl();
  performance.mark('tessaro-disziplinen');
  auswahlAufbauen('jahr');
  ereignisseEinrichten();
  el('auswahl').disabled = false;
  el('status').textContent = '';
  el('status').hidden = true;
  mehrkampfAufbauen();
  allesZeigen();
  if ('serviceWorker' in navigator) {
    navigator.serviceWorker.register('./sw.js').catch(() => {});
  }
}

starten();
