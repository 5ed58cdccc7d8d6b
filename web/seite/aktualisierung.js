// Offline use and updates. The service worker (sw.js) keeps the page's files; when the server has
// a new page, it takes over and this tab offers to reload; when the server has only a new table
// file, the worker keeps it for the next visit and says so, and this tab offers the same.

// anbieten(text) shows the offer to reload, text naming what is new.
export function aktualisierungEinrichten(anbieten) {
  if (!('serviceWorker' in navigator)) {
    return;
  }
  const container = navigator.serviceWorker;
  // A first visit has no worker yet: its arrival is no news.
  const warGesteuert = container.controller !== null;
  container.addEventListener('controllerchange', () => {
    if (warGesteuert) {
      anbieten('Neue Version');
    }
  });
  container.addEventListener('message', (ereignis) => {
    if (ereignis.data === 'tabelle-neu') {
      anbieten('Neue Tabelle');
    }
  });
}

// Registers the worker once the page has started, and has it ask the server for the table file
// then and whenever the tab comes back to the screen, as a phone at the pool keeps the page open
// all day; the browser itself looks for a new worker at each visit.
export function serviceWorkerAnmelden() {
  if (!('serviceWorker' in navigator)) {
    return;
  }
  navigator.serviceWorker.register('./sw.js').then((anmeldung) => {
    anmeldung.active?.postMessage('tabelle-pruefen');
    document.addEventListener('visibilitychange', () => {
      if (document.visibilityState === 'visible') {
        anmeldung.update().catch(() => {});
        anmeldung.active?.postMessage('tabelle-pruefen');
      }
    });
  }).catch(() => {});
}
