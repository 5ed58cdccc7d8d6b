// The page: the choice of a discipline, three views over the same calculator, and a ranking of
// whole result lists. Every number, group, rule and their texts come from the module; the page's
// scripts only choose, show and remember. The marks "tessaro-geladen", "tessaro-disziplinen" and
// "tessaro-erste-punkte" time the start (bench/web/seite_messen.mjs).
import { laden } from './tessaro.mjs';
import { bildAbwarten } from './ablauf.js';
import { aktualisierungEinrichten, serviceWorkerAnmelden } from './aktualisierung.js';
import { TAuswahl } from './auswahl.js';
import {
  eingabeLesen, feldMarkieren, PUNKTE_FORTSETZUNGEN, STRAFPUNKTE_FORTSETZUNGEN, ZEIT_FORTSETZUNGEN,
} from './eingabe.js';
import { bezeichnungSetzen } from './format.js';
import { TMehrkampf } from './mehrkampf.js';
import { adresseLesen, adresseSetzen, zustandLesen, zustandSchreiben } from './speicher.js';

const el = (id) => document.getElementById(id);

// The first entry of the list, where a first visit starts.
const ERSTE_DISZIPLIN = '0';
// The fields whose text is kept between visits.
const GEMERKTE_FELDER = ['zeit', 'strafpunkte', 'zielpunkte', 'geschlecht', 'rangliste-titel'];

let tessaro;
let auswahl;
let mehrkampf;
let ranglistenRechner;
const zustand = zustandLesen();
const adresse = adresseLesen();

// The discipline the views show: the long designation once the choices stand, before that the one
// the address or the last visit named.
let disziplin = adresse.disziplin ?? zustand.disziplin ?? ERSTE_DISZIPLIN;

// Keeps the inputs and the choice for the next visit and names the choice in the address.
function merken() {
  for (const id of GEMERKTE_FELDER) {
    zustand[id] = el(id).value;
  }
  zustand.disziplin = disziplin;
  zustand.wunsch = auswahl?.wunsch ?? zustand.wunsch;
  zustandSchreiben(zustand);
  if (auswahl) {
    adresseSetzen({ disziplin, ansicht: zustand.ansicht });
  }
}

function ergebnisLeeren() {
  for (const id of ['punkte-w', 'punkte-m', 'v1', 'v1-zeit', 'formel']) {
    el(id).textContent = '–';
  }
  for (const id of ['v1-bedeutung', 'ak', 'sp-hinweis', 'sp-grund']) {
    el(id).textContent = '';
  }
}

// Table facts of the discipline, which need no time: title, V1, formula, age class.
function tabellenwerteZeigen(e) {
  bezeichnungSetzen(el('punkte-titel'), e.bezeichnung);
  el('v1').textContent = `${tessaro.punkteText(e.v1_w)} / ${tessaro.punkteText(e.v1_m)}`;
  el('v1-bedeutung').textContent = e.v1_bedeutung;
  el('v1-zeit-zeile').hidden = !e.v1_ist_zeit;
  el('v1-zeit').textContent = `${e.v1_zeit_w} / ${e.v1_zeit_m}`;
  el('formel').textContent = e.formel;
  el('ak').textContent = e.altersklasse;
}

// Points only for a time that was typed and read; beginnings of an entry show no error yet, and
// the table's facts stand whatever the fields hold.
function punkteZeigen() {
  const zeit = eingabeLesen(el('zeit').value, (text) => tessaro.zeitLesen(text), ZEIT_FORTSETZUNGEN);
  const sp = eingabeLesen(el('strafpunkte').value, (text) => tessaro.strafpunkteLesen(text), STRAFPUNKTE_FORTSETZUNGEN);
  el('zeit-gelesen').textContent = zeit.wert ? `= ${zeit.wert.text}` : '';
  el('punkte-fehler').textContent = [feldMarkieren(el('zeit'), zeit), feldMarkieren(el('strafpunkte'), sp)]
    .find((meldung) => meldung) ?? '';
  const e = tessaro.punkte(disziplin, zeit.wert?.text ?? '0:00,00', sp.wert?.strafpunkte ?? 0);
  ergebnisLeeren();
  if (e.fehler) {
    return e;
  }
  tabellenwerteZeigen(e);
  if (zeit.wert && !sp.fehler) {
    el('punkte-w').textContent = tessaro.punkteText(e.punkte_w);
    el('punkte-m').textContent = tessaro.punkteText(e.punkte_m);
    el('sp-hinweis').textContent = e.sp_hinweis;
    el('sp-grund').textContent = e.sp_grund;
  }
  // The first answer on screen: the points, or their dashes while no time is typed, with V1 and
  // the formula.
  if (performance.getEntriesByName('tessaro-erste-punkte').length === 0) {
    performance.mark('tessaro-erste-punkte');
  }
  return e;
}

function zielzeitZeigen() {
  const lesen = (text) => tessaro.zeit(disziplin, text);
  const punkte = eingabeLesen(el('zielpunkte').value, lesen, PUNKTE_FORTSETZUNGEN);
  el('ziel-fehler').textContent = feldMarkieren(el('zielpunkte'), punkte);
  const z = punkte.wert;
  bezeichnungSetzen(el('ziel-titel'), auswahl.disziplin.bezeichnung);
  el('ziel-w').textContent = z ? tessaro.zeitText(z.zeit_w) : '–';
  el('ziel-m').textContent = z ? tessaro.zeitText(z.zeit_m) : '–';
}

// A target time scores every possible time once; it is worked out only while its view is shown.
function allesZeigen() {
  punkteZeigen();
  if (!el('ansicht-zielzeit').hidden) {
    zielzeitZeigen();
  }
}

function ansichtWaehlen(reiter) {
  for (const r of document.querySelectorAll('[role="tab"]')) {
    const an = r === reiter;
    r.setAttribute('aria-selected', String(an));
    r.tabIndex = an ? 0 : -1;
    el(r.getAttribute('aria-controls')).hidden = !an;
  }
  // A view chooses a discipline, a group of them, or nothing of the table.
  const umfang = reiter.dataset.auswahl;
  el('auswahl').hidden = umfang === 'keine';
  el('feld-disziplin').hidden = umfang !== 'disziplin';
  zustand.ansicht = reiter.id.replace('reiter-', '');
  if (zustand.ansicht === 'rangliste') {
    ranglistenRechner?.vorbereiten();
  }
  if (auswahl) {
    allesZeigen();
    merken();
  }
}

// Tabs: click, arrow keys, Home and End, as a tab list is used with the keyboard.
function reiterEinrichten() {
  const reiter = [...document.querySelectorAll('[role="tab"]')];
  reiter.forEach((r, i) => {
    r.addEventListener('click', () => ansichtWaehlen(r));
    r.addEventListener('keydown', (ereignis) => {
      const ziel = {
        ArrowRight: (i + 1) % reiter.length, ArrowLeft: (i - 1 + reiter.length) % reiter.length, Home: 0, End: reiter.length - 1,
      }[ereignis.key];
      if (ziel !== undefined) {
        ereignis.preventDefault();
        reiter[ziel].focus();
        ansichtWaehlen(reiter[ziel]);
      }
    });
  });
  ansichtWaehlen(el(`reiter-${adresse.ansicht ?? zustand.ansicht}`) ?? reiter[0]);
}

function disziplinUebernehmen() {
  disziplin = auswahl.disziplin.bezeichnung;
  mehrkampf.aufbauen(auswahl.gruppen());
  allesZeigen();
  merken();
}

function ereignisseEinrichten() {
  for (const stufe of ['jahr', 'art', 'altersklasse', 'disziplin']) {
    el(stufe).addEventListener('change', () => {
      auswahl.geaendert(stufe);
      disziplinUebernehmen();
    });
  }
  for (const [id, zeigen] of [['zeit', punkteZeigen], ['strafpunkte', punkteZeigen], ['zielpunkte', zielzeitZeigen]]) {
    el(id).addEventListener('input', () => {
      zeigen();
      merken();
    });
    el(id).addEventListener('blur', () => zeigen());
  }
  el('geschlecht').addEventListener('change', () => {
    mehrkampf.zeigen();
    merken();
  });
  el('mehrkampf-leeren').addEventListener('click', () => mehrkampf.leeren());
}

// The Rangliste view's scripts come after the first points, which they would only delay; its
// worker starts once the view is shown.
async function ranglisteEinrichten() {
  const [{ TRanglistenAnsicht }, { TRanglistenRechner }] = await Promise.all([
    import('./rangliste.js'), import('./ranglistenrechner.js')]);
  ranglistenRechner = new TRanglistenRechner(window.tessaroVorab);
  if (zustand.ansicht === 'rangliste') {
    ranglistenRechner.vorbereiten();
  }
  const elemente = Object.fromEntries(Object.entries({
    ansicht: 'ansicht-rangliste', ablage: 'rangliste-ablage', datei: 'rangliste-datei', waehlen: 'rangliste-waehlen',
    titel: 'rangliste-titel', fehler: 'rangliste-fehler', status: 'rangliste-status', hinweise: 'rangliste-hinweise',
    nichtGewertet: 'rangliste-nicht-gewertet', nichtGewertetTitel: 'rangliste-nicht-gewertet-titel',
    knoepfe: 'rangliste-knoepfe', csv: 'rangliste-csv', wertung: 'rangliste-wertung', drucken: 'rangliste-drucken',
    wertungHinweis: 'rangliste-wertung-hinweis', druckTitel: 'rangliste-druck-titel', bloecke: 'rangliste-bloecke',
  }).map(([name, id]) => [name, el(id)]));
  new TRanglistenAnsicht({ rechner: ranglistenRechner, elemente, gemerkt: merken }).einrichten();
  el('rangliste-waehlen').disabled = false;
}

// "Wertungstabellen 1988–2026, Stand 17.12.2026": the years of the table and the state of its
// sources, which a table file built without one does not name.
function tabelleNennen() {
  const [von, bis] = auswahl.jahre;
  const stand = tessaro.tabelle.stand?.replace(/^(\d{4})-(\d{2})-(\d{2})$/, '$3.$2.$1');
  el('tabelle-stand').textContent = `Wertungstabellen ${von === bis ? von : `${von}–${bis}`}${stand ? `, Stand ${stand}` : ''}`;
}

function neuigkeitAnbieten(text) {
  el('neuigkeit-text').textContent = text;
  el('neuigkeit').hidden = false;
}

function eingabenWiederherstellen() {
  for (const id of GEMERKTE_FELDER) {
    if (typeof zustand[id] === 'string') {
      el(id).value = zustand[id];
    }
  }
}

async function starten() {
  eingabenWiederherstellen();
  reiterEinrichten();
  aktualisierungEinrichten(neuigkeitAnbieten);
  el('neu-laden').addEventListener('click', () => window.location.reload());
  try {
    tessaro = await laden(window.tessaroVorab);
    performance.mark('tessaro-geladen');
  } catch (grund) {
    el('status').textContent = `Die Tabelle ließ sich nicht laden: ${grund.message}`;
    return;
  }
  // The points of the discipline named before (or the first in the window's order) are on screen
  // before the list for the choices is built. A name the table no longer has gives way to the first.
  if (punkteZeigen().feld === 'disziplin') {
    disziplin = ERSTE_DISZIPLIN;
    punkteZeigen();
  }
  await bildAbwarten();
  const disziplinen = tessaro.auswahl();
  const gruppen = tessaro.gruppen();
  performance.mark('tessaro-disziplinen');
  const felder = Object.fromEntries(['jahr', 'art', 'altersklasse', 'disziplin'].map((id) => [id, el(id)]));
  // A link names its discipline; without one the choices follow the wish of the last visit.
  auswahl = new TAuswahl(disziplinen, gruppen, felder, zustand.wunsch ?? {});
  if (adresse.disziplin) {
    auswahl.waehlen(adresse.disziplin);
  }
  zustand.boegen ??= {};
  mehrkampf = new TMehrkampf({
    tessaro,
    boegen: zustand.boegen,
    gemerkt: merken,
    elemente: {
      tabelle: el('mehrkampf-tabelle'), titel: el('mehrkampf-titel'), geschlecht: el('geschlecht'),
      fehler: el('mehrkampf-fehler'), summen: el('mehrkampf-summen'),
    },
  });
  ereignisseEinrichten();
  tabelleNennen();
  el('auswahl').disabled = false;
  el('status').hidden = true;
  disziplinUebernehmen();
  serviceWorkerAnmelden();
  await ranglisteEinrichten();
}

starten();
