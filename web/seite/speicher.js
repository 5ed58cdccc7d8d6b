// What the page keeps between visits, on this device only: the chosen discipline and the wish
// behind it, the last inputs of every view and the Mehrkampf sheet of each group (local storage);
// and the chosen discipline and view in the address, so that a link opens the same discipline.
// A browser that keeps nothing (private mode, storage full or forbidden) only loses the memory.

const SCHLUESSEL = 'tessaro-seite';

// {ansicht, disziplin (long designation), wunsch: {jahr, art, altersklasse, name, kategorie},
//  zeit, strafpunkte, zielpunkte, geschlecht, boegen: {wertung: {name: {zeit, strafpunkte}}}}
export function zustandLesen() {
  try {
    const gelesen = JSON.parse(localStorage.getItem(SCHLUESSEL));
    return gelesen !== null && typeof gelesen === 'object' ? gelesen : {};
  } catch {
    return {};
  }
}

export function zustandSchreiben(zustand) {
  try {
    localStorage.setItem(SCHLUESSEL, JSON.stringify(zustand));
  } catch {
    // nothing to keep it in
  }
}

// ?disziplin=<long designation>&ansicht=<view>; values that are missing stay undefined.
export function adresseLesen() {
  const werte = new URLSearchParams(window.location.search);
  return { disziplin: werte.get('disziplin') ?? undefined, ansicht: werte.get('ansicht') ?? undefined };
}

// Replaces the address without a new history entry: every choice would otherwise be a step back.
export function adresseSetzen({ disziplin, ansicht }) {
  const adresse = new URL(window.location.href);
  adresse.searchParams.set('disziplin', disziplin);
  adresse.searchParams.set('ansicht', ansicht);
  if (adresse.href !== window.location.href) {
    window.history.replaceState(null, '', adresse);
  }
}
