// A static server for the built page on 127.0.0.1 and a port the system picks, for the page test
// and the page benchmark. Only files inside the folder are served.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import path from 'node:path';

const TYPEN = {
  '.html': 'text/html; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml',
};

// Resolves to {adresse, schliessen()}; schliessen() also cuts open connections, as a lost
// network would.
export async function serverStarten(ordner) {
  const wurzel = path.resolve(ordner);
  const server = createServer(async (anfrage, antwort) => {
    const pfad = decodeURIComponent(new URL(anfrage.url, 'http://x').pathname);
    const datei = path.join(wurzel, pfad.endsWith('/') ? `${pfad}index.html` : pfad);
    if (!datei.startsWith(wurzel + path.sep)) {
      antwort.writeHead(403).end();
      return;
    }
    try {
      const inhalt = await readFile(datei);
      antwort.writeHead(200, { 'Content-Type': TYPEN[path.extname(datei)] ?? 'application/octet-stream' });
      antwort.end(inhalt);
    } catch {
      antwort.writeHead(404).end();
    }
  });
  await new Promise((fertig) => server.listen(0, '127.0.0.1', fertig));
  return {
    adresse: `http://127.0.0.1:${server.address().port}/`,
    schliessen: () => new Promise((fertig) => {
      server.close(fertig);
      server.closeAllConnections();
    }),
  };
}

// Debian's chromium without a window and without anything that reaches beyond this machine.
export const CHROMIUM_ARGUMENTE = ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic',
  '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync'];
