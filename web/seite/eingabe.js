// What a typed field holds: nothing, a value the calculator reads, the beginning of one (a person
// still typing "1:", "1:05," or "-"), or a text that no further typing can mend. A beginning is
// no error while its field has the focus: the message waits until the text cannot become a value
// or the person leaves the field, so that no alert flashes and nothing jumps between keystrokes.

// What may follow the beginning of a time ("1:" → "1:00", "1:0" → "1:00", "1:05," → "1:05,0",
// "6000" → "60000"), of points ("987," → "987,0") and of penalty points ("-" → "-1").
export const ZEIT_FORTSETZUNGEN = ['0', '00', ',0'];
export const PUNKTE_FORTSETZUNGEN = ['0'];
export const STRAFPUNKTE_FORTSETZUNGEN = ['1'];

// lesen(text) answers as the module does, a value or {fehler}. Resolves to {leer}, {wert},
// or {fehler, unfertig}, where unfertig says that typing on could still make a value of it.
export function eingabeLesen(text, lesen, fortsetzungen) {
  if (text.trim() === '') {
    return { leer: true };
  }
  const antwort = lesen(text);
  if (!antwort.fehler) {
    return { wert: antwort };
  }
  return { fehler: antwort.fehler, unfertig: fortsetzungen.some((rest) => !lesen(text + rest).fehler) };
}

// The message to show for a field now: none while its text is still a beginning being typed.
export function sichtbarerFehler(zustand, feld) {
  if (!zustand.fehler || (zustand.unfertig && document.activeElement === feld)) {
    return '';
  }
  return zustand.fehler;
}

// Marks the field for assistive technology and the eye; answers the message shown.
export function feldMarkieren(feld, zustand) {
  const fehler = sichtbarerFehler(zustand, feld);
  feld.setAttribute('aria-invalid', fehler ? 'true' : 'false');
  return fehler;
}
