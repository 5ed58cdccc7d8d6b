// When the page's scripts give the browser its turn: a long piece of work is split so that the
// page still answers, and a mark set after a frame times what a person saw.

// Until the next frame is on screen; a hidden tab draws none, so it goes on at once.
export function bildAbwarten() {
  return document.hidden ? Promise.resolve()
    : new Promise((weiter) => { requestAnimationFrame(() => setTimeout(weiter)); });
}

// Until the browser has handled what waits: input, and drawing when a frame is due.
export function abgeben() {
  return new Promise((weiter) => { setTimeout(weiter); });
}
