// Waits until a freshly opened browser window has finished starting. Each new context opens a new
// window, and Debian's chromium then loads its own interface pages (the address bar's suggestion
// list) in a renderer of their own for about 1.5 s. A person's browser did that when its window
// opened, long before they typed the address; measured straight away, that work would compete with
// the page for this machine's two cores. Linux only: reads the processes' CPU time from /proc.
import { readdirSync, readFileSync } from 'node:fs';

// Clock ticks of CPU time, user and system, of every process below Wurzel.
function rechenzeitDarunter(wurzel) {
  const kinder = new Map();
  for (const eintrag of readdirSync('/proc')) {
    if (!/^\d+$/.test(eintrag)) {
      continue;
    }
    let stat;
    try {
      stat = readFileSync(`/proc/${eintrag}/stat`, 'utf8');
    } catch {
      continue; // the process has ended meanwhile
    }
    // The fields after the command name, which may itself hold spaces and parentheses.
    const felder = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
    const eltern = Number(felder[1]);
    const zeit = Number(felder[11]) + Number(felder[12]);
    kinder.set(eltern, [...(kinder.get(eltern) ?? []), [Number(eintrag), zeit]]);
  }
  let summe = 0;
  const offen = [wurzel];
  while (offen.length > 0) {
    for (const [pid, zeit] of kinder.get(offen.pop()) ?? []) {
      summe += zeit;
      offen.push(pid);
    }
  }
  return summe;
}

// Resolves once the processes this one started (the browser and everything it runs) have used
// no more than a tick of CPU time for STILLE milliseconds, or after HOECHSTENS milliseconds.
export async function browserRuheAbwarten({ stille = 200, hoechstens = 10000 } = {}) {
  const anfang = Date.now();
  let vorher = rechenzeitDarunter(process.pid);
  let ruhigSeit = anfang;
  while (Date.now() - ruhigSeit < stille && Date.now() - anfang < hoechstens) {
    await new Promise((weiter) => setTimeout(weiter, 50));
    const jetzt = rechenzeitDarunter(process.pid);
    if (jetzt - vorher > 1) {
      ruhigSeit = Date.now();
    }
    vorher = jetzt;
  }
}
