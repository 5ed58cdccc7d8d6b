// The web module for the Rangliste view, apart from the page (ranglistenrechner.js): the first
// message hands over the compiled module and the table, every further one is a call, answered in
// turn. A file in an answer is handed over, not copied.
import { laden } from './tessaro.mjs';

let tessaro; // promise of the calculator

self.addEventListener('message', async ({ data }) => {
  if (data.quellen) {
    tessaro = laden(data.quellen);
    return;
  }
  const { nummer, aufruf, argumente } = data;
  let antwort;
  try {
    antwort = (await tessaro)[aufruf](...argumente);
  } catch (grund) {
    antwort = { fehler: `Das Rechenwerk ließ sich nicht laden: ${grund.message}`, feld: '' };
  }
  self.postMessage({ nummer, antwort }, antwort.datei ? [antwort.datei.buffer] : []);
});
