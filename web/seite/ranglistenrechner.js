// The calculator of the Rangliste view: the web module in a worker of its own
// (ranglistenarbeiter.js), so that ranking a list of thousands of rows leaves the page free to
// answer. The worker starts with the first call and gets what the page has already loaded, the
// compiled module and the table, so that nothing is downloaded or compiled twice.
export class TRanglistenRechner {
  #quellen; // {wasm, tabelle}, as laden() takes them
  #arbeiter = null; // promise of the worker, once started
  #offen = new Map(); // call number → resolve
  #nummer = 0;
  #fehler = null; // why the worker could not start

  constructor(quellen) {
    this.#quellen = quellen;
  }

  // Starts the worker ahead of the first call, while the person still looks for the file.
  vorbereiten() {
    this.#arbeiter ??= this.#starten();
  }

  // The module's answers, as promises: rangliste(bytes, optionen) and wertung(bytes).
  rangliste(bytes, optionen) {
    return this.#rufen('rangliste', bytes, optionen);
  }

  wertung(bytes) {
    return this.#rufen('wertung', bytes);
  }

  async #starten() {
    const arbeiter = new Worker(new URL('./ranglistenarbeiter.js', import.meta.url), { type: 'module' });
    arbeiter.addEventListener('message', ({ data: { nummer, antwort } }) => {
      this.#offen.get(nummer)(antwort);
      this.#offen.delete(nummer);
    });
    // A worker that cannot start answers every call with the reason.
    arbeiter.addEventListener('error', (ereignis) => {
      this.#fehler = { fehler: `Das Rechenwerk ließ sich nicht starten: ${ereignis.message || 'unbekannter Fehler'}`, feld: '' };
      for (const beantworten of this.#offen.values()) {
        beantworten(this.#fehler);
      }
      this.#offen.clear();
    });
    const [wasm, tabelle] = await Promise.all([this.#quellen.wasm, this.#quellen.tabelle]);
    arbeiter.postMessage({ quellen: { wasm, tabelle } });
    return arbeiter;
  }

  async #rufen(aufruf, ...argumente) {
    this.vorbereiten();
    const arbeiter = await this.#arbeiter;
    if (this.#fehler) {
      return this.#fehler;
    }
    const nummer = ++this.#nummer;
    return new Promise((beantworten) => {
      this.#offen.set(nummer, beantworten);
      arbeiter.postMessage({ nummer, aufruf, argumente });
    });
  }
}
