// A static server for the built page on 127.0.0.1 and a port the system picks, for the page test
// and the page benchmark. Only files inside the folder are served. Like a common web server it
// names each file's version (ETag, from its size and modification time) and answers a request
// that already holds that version with 304 and no body; every answer is logged.
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import path from 'node:path';

const TYPEN = {
  '.html': 'text/html; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
};

async function beantworten(wurzel, anfrage) {
  const pfad = decodeURIComponent(new URL(anfrage.url, 'http://x').pathname);
  const datei = path.join(wurzel, pfad.endsWith('/') ? `${pfad}index.html` : pfad);
  if (!datei.startsWith(wurzel + path.sep)) {
    return [pfad, 403, ''];
  }
  try {
    const info = await stat(datei, { bigint: true });
    const version = `"${info.size.toString(16)}-${info.mtimeNs.toString(16)}"`;
    if (anfrage.headers['if-none-match'] === version) {
      return [pfad, 304, '', { ETag: version }];
    }
    const kopf = { 'Content-Type': TYPEN[path.extname(datei)] ?? 'application/octet-stream', ETag: version };
    return [pfad, 200, await readFile(datei), kopf];
  } catch {
    return [pfad, 404, ''];
  }
}

// Resolves to {adresse, protokoll, schliessen()}: protokoll lists [path, status] of every answer;
// schliessen() also cuts open connections, as a lost network would.
export async function serverStarten(ordner) {
  const wurzel = path.resolve(ordner);
  const protokoll = [];
  const server = createServer(async (anfrage, antwort) => {
    const [pfad, status, inhalt, kopf] = await beantworten(wurzel, anfrage);
    protokoll.push([pfad, status]);
    antwort.writeHead(status, kopf).end(inhalt);
  });
  await new Promise((fertig) => server.listen(0, '127.0.0.1', fertig));
  return {
    adresse: `http://127.0.0.1:${server.address().port}/`,
    protokoll,
    schliessen: () => new Promise((fertig) => {
      server.close(fertig);
      server.closeAllConnections();
    }),
  };
}

// Debian's chromium without a window and without anything that reaches beyond this machine.
export const CHROMIUM_ARGUMENTE = ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic',
  '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync'];
