#!/usr/bin/env python3
"""Turns a printed championship result list (PDF with multi-event tables, one page per age class
and gender) into a result list as `rspunkte rangliste` reads it and into the ranking the PDF
prints, so the ranking can be tested against real data.

    liste_umwandeln.py LISTE.pdf --rspunkte RSPUNKTE --tabelle TABELLE.cds \
        --jahr J -o AUSGABE.csv --erwartet AUSGABE_erwartet.csv [--hlw erste|jede]

Athletes' names are replaced by pseudonyms; team names and clubs stay as printed.
Needs `pdftotext` (poppler-utils) and the Python standard library only.
"""

import argparse
import csv
import hashlib
import re
import subprocess
from dataclasses import dataclass, field

ZEIT_MUSTER = r"\d{1,2}:\d\d,\d\d"
# "W2#3: 200", "W2#3,P2#4: 400", "P2: disq.", "G3" (2020 and later print codes without text)
REGELCODE_MUSTER = r"(?:[A-Z]\d+(?:#\d)?,?)+:?"
ZEIT = re.compile(f"^{ZEIT_MUSTER}$")
REGELCODE = re.compile(f"^{REGELCODE_MUSTER}$")
ZELLENWORT = re.compile(rf"^(?:{ZEIT_MUSTER}|{REGELCODE_MUSTER}|\d+(?:,\d\d)?|n\.a\.|disq\.)$")
PUNKTE_GANZ = re.compile(r"^\d+$")
PUNKTE_DEZIMAL = re.compile(r"^\d+,\d\d$")
LANDESVERBAND = re.compile(r"^[A-ZÄÖÜ]{2}$")
JAHRGANG = re.compile(r"^\d\d$")
TITEL = re.compile(r"^Ergebnisse - AK (.+) (weiblich|männlich)$")
DISZIPLIN = re.compile(r"Disziplin (\d+) (.+?) \((\d+:\d\d,\d\d)\)")

# Short printed names of disciplines and the words the table spells differently.
SCHREIBWEISEN = [
    ("4*", "4x"),
    ("Super-Lifesaver", "Super Lifesaver"),
    ("100m Lifesaver", "100m Retten mit Flossen und Gurtretter"),
    ("50m Retten mit Flossen", "50m Retten einer Puppe mit Flossen"),
    ("100m Retten mit Flossen", "100m Retten einer Puppe mit Flossen"),
    ("50m Retten", "50m Retten einer Puppe"),
    ("Rückenlage ohne Armtätigkeit", "Rückenlage ohne Arme"),
    ("mit Flossen und Gurtretter", "mit Flossen und Rettungsgurt"),  # tables up to 2010
]

# Syllables for pseudonyms. They are chosen so that the names they make are not common German
# names, which keeps the check for leaked real names meaningful.
VORNAMEN = [
    "Alvo", "Bera", "Cilo", "Dano", "Elvi", "Fabo", "Gira", "Hemo", "Ilva", "Joro", "Kesa",
    "Lumo", "Mavi", "Nelo", "Orsa", "Pilo", "Quira", "Rano", "Sivo", "Tela", "Ulmo", "Vira",
    "Wenro", "Xalo", "Yrsa", "Zeno", "Amri", "Bolin", "Corra", "Delmi", "Eskil", "Firra",
]
SILBEN_VORN = [
    "Bar", "Kel", "Mor", "Tan", "Vel", "Dor", "Fen", "Gal", "Hol", "Jas", "Lin", "Nor", "Pel",
    "Ras", "Sel", "Tor", "Wal", "Zar", "Brak", "Dril", "Frel", "Grom", "Krav", "Plon",
]
SILBEN_MITTE = ["a", "e", "i", "o", "u", "an", "en", "in", "on", "ar", "er", "ir"]
SILBEN_HINTEN = [
    "dor", "mek", "vas", "lun", "tisch", "brück", "hagel", "wenk", "rupp", "stell", "feld",
    "mar", "sker", "nitz", "lach", "bert",
]
SALZ = "tessaro-echte-listen-1"


@dataclass
class Zelle:
    """One discipline of one competitor as the list prints it."""

    zeit: str = ""  # m:ss,hh, "DQ" or "n.a."
    punkte: str = ""  # printed points, empty where none are printed
    strafpunkte: int = 0  # deducted penalty points


@dataclass
class Teilnehmer:
    platz: str  # empty when the list gives no place
    name: str
    gliederung: str
    summe: str  # as printed, empty when none
    hlw: str  # points as printed, "0" for "n.a." or a rule code, empty without an HLW column
    zellen: list  # Zelle or None (discipline not chosen), one per discipline of the block


@dataclass
class Block:
    altersklasse: str  # as the table names it: "AK 12", "offene AK"
    weiblich: bool
    disziplinen: list  # (printed name, printed reference time)
    teilnehmer: list = field(default_factory=list)


def pdf_text(pdf):
    # A fixed character pitch keeps every column at the same text position on all lines.
    return subprocess.run(
        ["pdftotext", "-layout", "-fixed", "3", pdf, "-"],
        check=True, capture_output=True, text=True,
    ).stdout


def woerter(zeile):
    """Words of a line with their text positions. Cells cut off by the PDF end in tiny dots
    ("disq....", "...1:12,57"); these dots are blanked so that the words stay in place."""
    zeile = re.sub(r"\.\.\.(?!\.)", "   ", zeile)
    return [(m.start(), m.group()) for m in re.finditer(r"\S+", zeile)]


def einfach(text):
    return " ".join(text.split())


@dataclass
class Spalten:
    """Text positions of one page's columns. The numbers right of the club are placed under
    their column heading, but not always aligned with it: each word belongs to the heading
    whose centre is nearest to its own."""

    pl: int  # start of the place column
    zahlen_anfang: int  # end of the "Punkte" heading; the competitor's club code is left of it
    koepfe: list  # (centre, column) with column "Punkte", "Diff" or a discipline's index
    # Start of the HLW heading ("HLW" or cut to "HL..."), None without one. Its column is the
    # last and left-aligned, while a penalty before it is right-aligned and can stand nearer
    # its centre than the penalty column's, so the HLW column goes by where words start.
    hlw: int | None


def mitte(x, wort):
    return x + len(wort) / 2


def titel_und_kopf(zeilen):
    """Indexes of the title line and of the column heading line, or None."""
    titel = None
    for i, zeile in enumerate(zeilen):
        text = einfach(zeile)
        if titel is None and TITEL.match(text):
            titel = i
        elif titel is not None and text.startswith("Pl Name Gliederung"):
            return titel, i
    return None


def spalten_lesen(zeilen, kopf, anzahl):
    """Column positions below the heading line and the index of the first row. The line of
    sub-headings has "Zeit Pkt Str" for each of the anzahl disciplines."""
    zeitzeile = kopf + 1
    while "Zeit" not in zeilen[zeitzeile]:
        zeitzeile += 1
    unterkoepfe = woerter(zeilen[zeitzeile])
    if [w for _, w in unterkoepfe] != ["Zeit", "Pkt", "Str"] * anzahl:
        raise ValueError(f"Spaltenköpfe passen nicht zu {anzahl} Disziplinen")
    koepfe = [(mitte(x, w), i // 3) for i, (x, w) in enumerate(unterkoepfe)]
    kopfwoerter = dict((w, x) for x, w in woerter(zeilen[kopf]))
    for wort in ("Punkte", "Diff"):
        koepfe.append((mitte(kopfwoerter[wort], wort), wort))
    hlw = None
    for zeile in zeilen[kopf:zeitzeile + 1]:
        for x, w in woerter(zeile):
            if w.startswith("HL"):
                hlw = x
    spalten = Spalten(pl=kopfwoerter["Pl"], zahlen_anfang=kopfwoerter["Punkte"] + len("Punkte"),
                      koepfe=koepfe, hlw=hlw)
    return spalten, zeitzeile + 1


def kopf_lesen(zeilen):
    """Block (without competitors), column positions and first row of a page; None for pages
    without a multi-event table (single-event lists, protocol pages)."""
    gefunden = titel_und_kopf(zeilen)
    if gefunden is None:
        return None
    titel, kopf = gefunden
    vorspann = " ".join(einfach(z) for z in zeilen[titel + 1:kopf])
    disziplinen = sorted((int(n), name, rec) for n, name, rec in DISZIPLIN.findall(vorspann))
    if not disziplinen:
        return None
    spalten, start = spalten_lesen(zeilen, kopf, len(disziplinen))
    altersklasse, geschlecht = TITEL.match(einfach(zeilen[titel])).groups()
    altersklasse = "offene AK" if altersklasse == "Offen" else "AK " + altersklasse
    block = Block(
        altersklasse=altersklasse, weiblich=geschlecht == "weiblich",
        disziplinen=[(name, rec) for _, name, rec in disziplinen],
    )
    return block, spalten, start


def datenzeilen(zeilen, start, spalten):
    """Rows of competitors as lists of words. A row whose cells do not fit on one line
    continues on lines without a place; their words are the row's."""
    zeilen_der_seite = []
    for zeile in zeilen[start:]:
        if einfach(zeile).startswith("Checksumme"):
            break
        w = woerter(zeile)
        if w and re.match(r"^(\d+|-)$", w[0][1]) and abs(w[0][0] - spalten.pl) <= 4:
            zeilen_der_seite.append(w)
        elif w and zeilen_der_seite and w[0][0] >= spalten.zahlen_anfang and all(
                ZELLENWORT.match(t) for _, t in w):
            zeilen_der_seite[-1] = sorted(zeilen_der_seite[-1] + w)
    return zeilen_der_seite


def landesverband(w, spalten):
    """Index of the federation's two-letter code, which ends the club."""
    lv = max((i for i, (x, t) in enumerate(w) if LANDESVERBAND.match(t)
              and x < spalten.zahlen_anfang), default=None)
    if lv is None:
        raise ValueError(f"Kein Landesverband: {w}")
    return lv


def gliederungsspalte(zeilen, spalten):
    """Start of the club column: the last text position before the federation codes where a
    word starts on nearly every row (within one character). Words of names sometimes line up,
    but most clubs are one word, so none of theirs do. Some lists justify names to the
    column's width; then a long name can push the club's first word a little to the left."""
    anfaenge = [[x for x, _ in w[1:landesverband(w, spalten)]] for w in zeilen]
    name_anfang = min(a[0] for a in anfaenge)
    ende = max(a[-1] for a in anfaenge)
    gemeinsam = [x for x in range(name_anfang + 3, ende + 2)
                 if sum(any(abs(y - x) <= 1 for y in a) for a in anfaenge) >= 0.75 * len(zeilen)]
    if not gemeinsam:
        raise ValueError("Spalte der Gliederung nicht gefunden")
    letzte = gemeinsam[-1]
    while letzte - 1 in gemeinsam:
        letzte -= 1
    return letzte - 1


def zelle_lesen(texte):
    """A discipline cell from its words: time, printed points, rule codes with "disq." or
    with deducted points; "n.a." (2010: "0 V1: n.a.") for a chosen discipline not started;
    None for a discipline not chosen."""
    if not texte:
        return None
    if "n.a." in texte:
        return Zelle(zeit="n.a.")
    zeit = next((t for t in texte if ZEIT.match(t)), "")
    rest = [t for t in texte if t != zeit]
    punkte = ""
    if rest and (PUNKTE_GANZ.match(rest[0]) or PUNKTE_DEZIMAL.match(rest[0])):
        punkte = rest.pop(0)
    if not rest:
        if not zeit:
            raise ValueError(f"Zelle ohne Zeit: {texte}")
        return Zelle(zeit=zeit, punkte=punkte)
    if not REGELCODE.match(rest[0]):
        raise ValueError(f"Unbekannte Zelle: {texte}")
    if rest[1:] == ["disq."] or (len(rest) == 1 and not punkte):
        # A code without deducted points: the start is disqualified.
        return Zelle(zeit="DQ")
    if len(rest) == 2 and PUNKTE_GANZ.match(rest[1]) and zeit and punkte:
        return Zelle(zeit=zeit, punkte=punkte, strafpunkte=int(rest[1]))
    raise ValueError(f"Unbekannte Zelle: {texte}")


def spalte_von(spalten, x, wort):
    if spalten.hlw is not None and x >= spalten.hlw - 3:
        return "HLW"
    return min(spalten.koepfe, key=lambda kopf: abs(kopf[0] - mitte(x, wort)))[1]


def zeile_lesen(w, spalten, gliederung_x, block):
    platz = "" if w[0][1] == "-" else w[0][1]
    lv = landesverband(w, spalten)
    vorne = w[1:lv]
    rest = w[lv + 1:]
    if rest and JAHRGANG.match(rest[0][1]) and rest[0][0] < spalten.zahlen_anfang:
        rest = rest[1:]
    spaltenweise = {}
    for x, t in rest:
        spaltenweise.setdefault(spalte_von(spalten, x, t), []).append(t)
    if spaltenweise.get("Punkte") == ["ausg."]:
        return None  # excluded from the competition: no result to rank
    # The total has decimals, the difference to the first has none; long numbers can stand
    # nearer the other's heading.
    zahlen = spaltenweise.get("Punkte", []) + spaltenweise.get("Diff", [])
    summe = " ".join(z for z in zahlen if not PUNKTE_GANZ.match(z))
    if summe and not PUNKTE_DEZIMAL.match(summe):
        raise ValueError(f"Summe „{summe}“: {w}")
    # A word reaching into the club column is the club's.
    name = " ".join(t for x, t in vorne if x + len(t) <= gliederung_x + 2)
    gliederung = " ".join(t for x, t in vorne if x + len(t) > gliederung_x + 2)
    if not name or not gliederung:
        raise ValueError(f"Name oder Gliederung fehlt: {w}")
    hlw = spaltenweise.get("HLW", [])
    if len(hlw) > 1 or not (hlw == [] or hlw == ["n.a."] or PUNKTE_GANZ.match(hlw[0])
                            or REGELCODE.match(hlw[0])):
        raise ValueError(f"HLW „{hlw}“: {w}")
    # Not taken ("n.a.") or a rule code instead of points: no HLW points.
    hlw = hlw[0] if hlw and PUNKTE_GANZ.match(hlw[0]) else "0" if hlw else ""
    zellen = [zelle_lesen(spaltenweise.get(i, [])) for i in range(len(block.disziplinen))]
    return Teilnehmer(platz, name, gliederung, summe, hlw, zellen)


def bloecke_lesen(text):
    """Blocks in the order of the list; a class continued on the next page is one block."""
    bloecke = []
    letzte_gliederung_x = None
    for seite in text.split("\f"):
        zeilen = seite.split("\n")
        kopf = kopf_lesen(zeilen)
        if kopf is None:
            continue
        block, spalten, start = kopf
        zeilen_der_seite = datenzeilen(zeilen, start, spalten)
        if not zeilen_der_seite:
            continue
        fortsetzung = bloecke and (bloecke[-1].altersklasse, bloecke[-1].weiblich) == (
            block.altersklasse, block.weiblich)
        if len(zeilen_der_seite) >= 3 or not fortsetzung:
            gliederung_x = gliederungsspalte(zeilen_der_seite, spalten)
        else:
            gliederung_x = letzte_gliederung_x
        letzte_gliederung_x = gliederung_x
        if fortsetzung:
            if bloecke[-1].disziplinen != block.disziplinen:
                raise ValueError(f"Fortsetzung von {block.altersklasse} mit anderen Disziplinen")
            block = bloecke[-1]
        else:
            bloecke.append(block)
        for w in zeilen_der_seite:
            teilnehmer = zeile_lesen(w, spalten, gliederung_x, block)
            if teilnehmer is not None:
                block.teilnehmer.append(teilnehmer)
    return bloecke


def ist_mannschaft(bloecke):
    return any(name.startswith("4*") for b in bloecke for name, _ in b.disziplinen)


def tabellen_disziplinen(rspunkte, tabelle, jahr):
    ausgabe = subprocess.run(
        [rspunkte, "disziplinen", "--jahr", str(jahr), "--tabelle", tabelle],
        check=True, capture_output=True, text=True,
    ).stdout
    return [zeile.split("\t", 1)[1] for zeile in ausgabe.splitlines() if "\t" in zeile]


def vergleichsform(name):
    return re.sub(r"(\d) m\b", r"\1m", einfach(name).casefold().replace("-", " "))


def bezeichnung_finden(bezeichnungen, wertung, gedruckt):
    """The table's designation of a printed discipline name: equal apart from letter case,
    hyphens and a blank in "100 m", or after replacing the list's short spellings."""
    kandidaten = [gedruckt]
    for kurz, lang in SCHREIBWEISEN:
        kandidaten += [k.replace(kurz, lang) for k in kandidaten if kurz in k]
    for kandidat in kandidaten:
        gesucht = vergleichsform(f"{wertung} * {kandidat}")
        treffer = [b for b in bezeichnungen if vergleichsform(b) == gesucht]
        if len(treffer) == 1:
            return treffer[0]
    raise ValueError(f"Keine Disziplin der Tabelle für „{wertung} * {gedruckt}“")


def pseudonym(real, versuch=0):
    h = hashlib.sha256(f"{SALZ}|{versuch}|{real}".encode()).digest()
    vorname = VORNAMEN[h[0] % len(VORNAMEN)]
    nachname = (
        SILBEN_VORN[h[1] % len(SILBEN_VORN)]
        + SILBEN_MITTE[h[2] % len(SILBEN_MITTE)]
        + SILBEN_HINTEN[h[3] % len(SILBEN_HINTEN)]
    )
    return f"{nachname}, {vorname}"


def pseudonyme(namen):
    """Pseudonym per real name, unique within the list. Names are taken in the order of their
    first pseudonym's hash so that a collision is resolved the same way whatever the order
    of the list."""
    vergeben = {}
    ergebnis = {}
    for real in sorted(set(namen), key=lambda n: (pseudonym(n), n)):
        versuch = 0
        while pseudonym(real, versuch) in vergeben:
            versuch += 1
        vergeben[pseudonym(real, versuch)] = real
        ergebnis[real] = pseudonym(real, versuch)
    return ergebnis


def wertung_von(jahr, mannschaft, block):
    return f"RW{jahr} -{'M' if mannschaft else 'E'}- {block.altersklasse}"


def mit_zwei_stellen(zahl):
    if zahl == "":
        return ""
    ganz, _, rest = zahl.partition(",")
    return f"{ganz},{(rest + '00')[:2]}"


def schreiben(pfad, kopf, zeilen):
    with open(pfad, "w", encoding="utf-8", newline="") as datei:
        schreiber = csv.writer(datei, delimiter=";", lineterminator="\n")
        schreiber.writerow(kopf)
        schreiber.writerows(zeilen)


def liste_zeilen(bloecke, jahr, mannschaft, bezeichnungen, namen, hlw_jede_zeile):
    zeilen = []
    startnummer = 0
    for block in bloecke:
        wertung = wertung_von(jahr, mannschaft, block)
        disziplinen = [bezeichnung_finden(bezeichnungen, wertung, n) for n, _ in block.disziplinen]
        geschlecht = "w" if block.weiblich else "m"
        for t in block.teilnehmer:
            startnummer += 1
            erste = True
            for disziplin, zelle in zip(disziplinen, t.zellen):
                if zelle is None:
                    continue
                hlw = t.hlw if (erste or hlw_jede_zeile) else ""
                strafe = str(zelle.strafpunkte) if zelle.strafpunkte else ""
                zeilen.append([startnummer, namen.get(t.name, t.name), t.gliederung, geschlecht,
                               disziplin, zelle.zeit, strafe, hlw])
                erste = False
    return zeilen


def erwartet_zeilen(bloecke, jahr, mannschaft, namen):
    return [
        [wertung_von(jahr, mannschaft, b), "w" if b.weiblich else "m", t.platz,
         namen.get(t.name, t.name), t.gliederung, mit_zwei_stellen(t.hlw),
         mit_zwei_stellen(t.summe)]
        for b in bloecke for t in b.teilnehmer
    ]


def liste_lesen(pdf):
    """Blocks of a list and whether it is a team list."""
    bloecke = bloecke_lesen(pdf_text(pdf))
    return bloecke, ist_mannschaft(bloecke)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("pdf")
    parser.add_argument("--rspunkte", required=True)
    parser.add_argument("--tabelle", required=True)
    parser.add_argument("-o", "--ausgabe", required=True)
    parser.add_argument("--erwartet", required=True)
    parser.add_argument("--hlw", choices=["erste", "jede"], default="erste",
                        help="HLW points on the competitor's first row or on every row")
    parser.add_argument("--jahr", type=int, required=True,
                        help="table year, as a rule the year of the event")
    args = parser.parse_args()

    jahr = args.jahr
    bloecke, mannschaft = liste_lesen(args.pdf)
    bezeichnungen = tabellen_disziplinen(args.rspunkte, args.tabelle, jahr)
    namen = {} if mannschaft else pseudonyme(t.name for b in bloecke for t in b.teilnehmer)
    schreiben(args.ausgabe,
              ["Startnummer", "Name", "Gliederung", "Geschlecht", "Disziplin", "Zeit",
               "Strafpunkte", "HLW"],
              liste_zeilen(bloecke, jahr, mannschaft, bezeichnungen, namen, args.hlw == "jede"))
    schreiben(args.erwartet,
              ["Wertung", "Geschlecht", "Platz", "Name", "Gliederung", "HLW", "Summe"],
              erwartet_zeilen(bloecke, jahr, mannschaft, namen))


if __name__ == "__main__":
    main()
