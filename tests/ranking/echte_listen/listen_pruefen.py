#!/usr/bin/env python3
"""Checks a converted result list against the PDF it came from:

1. every placed competitor's printed total equals the sum of the best N printed discipline
   points plus the printed HLW points (N from the multi-event rules);
2. the points `rspunkte wertung` gives each time of the CSV equal the printed points;
3. the printed total equals the best N of those points plus HLW, to the hundredth;
4. each discipline's printed reference time is the table's;
5. a competitor has a place exactly when the starts (rows other than "n.a.") lie within the
   rules' MIN_STARTS and MAX_STARTS, and the places follow the totals (equal totals share a
   place, the next is skipped).

    listen_pruefen.py LISTE.pdf LISTE.csv --rspunkte RSPUNKTE --tabelle TABELLE.cds \
        --regeln mehrkampf-regeln.csv --jahr J

Prints every mismatch and a count per check; the exit code is 1 after a mismatch or when the
CSV does not follow the PDF row by row.
"""

import argparse
import csv
import io
import json
import subprocess
import sys

import liste_umwandeln as umwandeln


def hundertstel(text):
    ganz, _, rest = text.partition(",")
    return int(ganz) * 100 + int((rest + "00")[:2])


def zeit_hundertstel(text):
    minuten, _, rest = text.partition(":")
    return int(minuten) * 6000 + hundertstel(rest)


def regeln_lesen(pfad):
    with open(pfad, encoding="utf-8") as datei:
        return {(int(z["JAHR"]), int(z["OPTIONEN"]), z["AK"]): z for z in csv.DictReader(datei)}


def rspunkte(args, *befehl):
    return subprocess.run([args.rspunkte, *befehl, "--tabelle", args.tabelle],
                          check=True, capture_output=True, text=True).stdout


def gewertete_punkte(args):
    """Points per row of the CSV, in hundredths; None where the row has none (DQ, n.a.)."""
    ergebnis = subprocess.run([args.rspunkte, "wertung", args.csv, "--tabelle", args.tabelle],
                              capture_output=True, text=True)
    zeilen = list(csv.DictReader(io.StringIO(ergebnis.stdout), delimiter=";"))
    return zeilen, [hundertstel(z["Punkte"]) if z["Punkte"] else None for z in zeilen]


class Bericht:
    def __init__(self):
        self.zaehler = {}

    def ergebnis(self, pruefung, passt, text=""):
        gut, schlecht = self.zaehler.get(pruefung, (0, 0))
        self.zaehler[pruefung] = (gut + passt, schlecht + (not passt))
        if not passt:
            print(f"  [{pruefung}] {text}")

    def zusammenfassen(self):
        """Prints the counts; True when everything matched."""
        for pruefung, (gut, schlecht) in self.zaehler.items():
            print(f"{pruefung}: {gut} passen, {schlecht} nicht")
        return all(schlecht == 0 for _, schlecht in self.zaehler.values())


def beste(werte, anzahl):
    werte = sorted(werte, reverse=True)
    return sum(werte if anzahl is None else werte[:anzahl])


def referenzzeiten_pruefen(args, bloecke, jahr, mannschaft, bericht):
    disziplinen = json.loads(rspunkte(args, "disziplinen", "--jahr", str(jahr), "--json"))
    nach_name = {d["bezeichnung"]: d for d in disziplinen}
    bezeichnungen = list(nach_name)
    for block in bloecke:
        wertung = umwandeln.wertung_von(jahr, mannschaft, block)
        for gedruckt, rec in block.disziplinen:
            bezeichnung = umwandeln.bezeichnung_finden(bezeichnungen, wertung, gedruckt)
            variablen = nach_name[bezeichnung]["variablen_w" if block.weiblich else "variablen_m"]
            bericht.ergebnis("Referenzzeit", variablen[0] == zeit_hundertstel(rec),
                             f"{bezeichnung}: gedruckt {rec}, Tabelle {variablen[0]}")


def zellen_pruefen(t, wer, gewertet, bericht):
    """Printed and own points of a competitor's disciplines, in hundredths (0 where none);
    compares each printed value with the own one. gewertet yields the CSV's rows in order."""
    gedruckt, eigene = [], []
    for zelle in t.zellen:
        if zelle is None:
            continue
        zeile, eigen = next(gewertet)
        if zeile["Zeit"] != zelle.zeit:
            sys.exit(f"Die CSV passt nicht zur PDF: {zeile}")
        eigene.append(eigen or 0)
        gedruckt.append(hundertstel(zelle.punkte) if zelle.punkte else 0)
        if zelle.punkte:
            # Points printed without decimals are rounded.
            toleranz = 0 if "," in zelle.punkte else 50
            bericht.ergebnis("Disziplinpunkte", abs(eigene[-1] - gedruckt[-1]) <= toleranz,
                             f"{wer}: {zelle.zeit} gedruckt {zelle.punkte}, "
                             f"rspunkte {eigene[-1] / 100:.2f}, Strafpunkte {zelle.strafpunkte}")
    return gedruckt, eigene


def summe_pruefen(t, wer, gedruckt, eigene, regel, bericht):
    anzahl = int(regel["ANZAHL"]) if regel["ANZAHL"] else None
    hlw = hundertstel(t.hlw) if t.hlw and regel["HLW_IN_SUMME"] == "1" else 0
    summe = hundertstel(t.summe)
    gerundet = any("," not in z.punkte for z in t.zellen if z and z.punkte)
    toleranz = 50 * (anzahl or len(gedruckt)) if gerundet else 0
    aus_gedruckten = beste(gedruckt, anzahl) + hlw
    bericht.ergebnis("Summe aus gedruckten Punkten", abs(aus_gedruckten - summe) <= toleranz,
                     f"{wer}: gedruckt {t.summe}, Summe {aus_gedruckten / 100:.2f}")
    aus_eigenen = beste(eigene, anzahl) + hlw
    bericht.ergebnis("Summe aus rspunkte", aus_eigenen == summe,
                     f"{wer}: gedruckt {t.summe}, rspunkte {aus_eigenen / 100:.2f}")


def platzierung_pruefen(block, wer, starts, regel, bericht):
    """wer and starts: each competitor's description and number of starts, in block order."""
    mindestens = int(regel["MIN_STARTS"] or 1)
    hoechstens = int(regel["MAX_STARTS"] or len(block.disziplinen))
    summen = [hundertstel(t.summe) for t in block.teilnehmer if t.platz]
    for t, beschreibung, anzahl in zip(block.teilnehmer, wer, starts):
        bericht.ergebnis("Platz nach Starts", bool(t.platz) == (mindestens <= anzahl <= hoechstens),
                         f"{beschreibung}: {anzahl} Starts")
        if t.platz:
            platz = 1 + sum(s > hundertstel(t.summe) for s in summen)
            bericht.ergebnis("Platz nach Summe", int(t.platz) == platz,
                             f"{beschreibung}: {t.summe}, nach Summen Platz {platz}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("pdf")
    parser.add_argument("csv")
    parser.add_argument("--rspunkte", required=True)
    parser.add_argument("--tabelle", required=True)
    parser.add_argument("--regeln", required=True)
    parser.add_argument("--jahr", type=int, required=True)
    args = parser.parse_args()

    bloecke, mannschaft = umwandeln.liste_lesen(args.pdf)
    regeln = regeln_lesen(args.regeln)
    zeilen, punkte = gewertete_punkte(args)
    gewertet = zip(zeilen, punkte)
    bericht = Bericht()
    referenzzeiten_pruefen(args, bloecke, args.jahr, mannschaft, bericht)
    # Messages name competitors as the CSV does, so that no real name reaches a log.
    namen = {} if mannschaft else umwandeln.pseudonyme(
        t.name for b in bloecke for t in b.teilnehmer)
    for block in bloecke:
        wertung = umwandeln.wertung_von(args.jahr, mannschaft, block)
        regel = regeln[(args.jahr, int(mannschaft), block.altersklasse)]
        wer, starts = [], []
        for t in block.teilnehmer:
            wer.append(f"{wertung} {'w' if block.weiblich else 'm'} {t.platz or '-'} "
                       f"{namen.get(t.name, t.name)}")
            starts.append(sum(z is not None and z.zeit != "n.a." for z in t.zellen))
            gedruckt, eigene = zellen_pruefen(t, wer[-1], gewertet, bericht)
            if t.platz:
                summe_pruefen(t, wer[-1], gedruckt, eigene, regel, bericht)
        platzierung_pruefen(block, wer, starts, regel, bericht)
    if next(gewertet, None) is not None:
        sys.exit("Die CSV hat mehr Zeilen, als die PDF Starts.")
    if not bericht.zusammenfassen():
        sys.exit(1)


if __name__ == "__main__":
    main()
