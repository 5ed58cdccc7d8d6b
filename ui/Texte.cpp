/*
 * Supplies the window's wording as QString values built from UTF-16 literals. The short name and
 * the caption are written once, and the application title is put together from both, so a change
 * to either shows up there too. The two long texts are kept as lists of lines and joined with line
 * feeds on request. Nothing here calculates: the formulas are wording for the reader, and editing
 * them changes no result.
 */
#include "ui/Texte.h"

#include <QStringList>

namespace RSFenster {

QString ProgrammName() {
    return QStringLiteral("Tessaro");
}

// Gives "Tessaro - Rettungssport Punkteberechnung".
QString AnwendungsTitel() {
    return ProgrammName() + QStringLiteral(" - ") + FensterTitel();
}

QString FensterTitel() {
    return QStringLiteral("Rettungssport Punkteberechnung");
}

// The formulas can be checked by hand, with T/V1 as the ratio of time to record. In the
// championship formula ratio 1 gives 467 - 2001 + 2534 = 1000; at ratio 2 the quadratic part gives
// 1868 - 4002 + 2534 = 400 and the linear part 2000/3 - 800/3 = 400, so the two meet. At ratio 5
// the linear part reaches 0. Keep such joins intact when a coefficient in the text is changed.
QString RSInfoTextInhalt() {
    // In the Deutschlandpokal formula ratio 1 gives 1672/3 - 2472 + 8744/3 = 1000. The pieces meet
    // at ratio 2 with 200 and at 2.5 with 80, and the last one ends at ratio 3 with 0. The list is
    // static, so it is built at the first call and kept; each entry is one line, and an empty
    // QString makes a blank line.
    static const QStringList Zeilen{
        QStringLiteral("Die DEUTSCHE LEBENS-RETTUNGS-GESELLSCHAFT (DLRG)"),
        QStringLiteral("führt Meisterschaften und Wettbewerbe im"),
        QStringLiteral("Rettungsschwimmen durch, um die Leistungsfähigkeit"),
        QStringLiteral("und die Einsatzbereitschaft ihrer"),
        QStringLiteral("Rettungsschwimmerinnen und Rettungsschwimmer zu"),
        QStringLiteral("fördern und zu sichern."),
        QStringLiteral("(Auszug aus dem Regelwerk der DLRG)"),
        QString(),
        QStringLiteral("Im Rettungssport werden die geschwommenen Zeiten in"),
        QStringLiteral("Punkte umgerechnet. So lassen sich die Leistungen eines"),
        QStringLiteral("Mehrkampfs über Altersklassen, Disziplinen und"),
        QStringLiteral("Geschlechter hinweg miteinander vergleichen."),
        QString(),
        QStringLiteral("Vergleichbar werden die Leistungen, weil die"),
        QStringLiteral("Punktetabelle jedes Jahr an die Bestleistungen"),
        QStringLiteral("angepasst wird: Der aktuelle Rekord in jeder"),
        QStringLiteral("Altersklasse, jeder Disziplin und jedem Geschlecht"),
        QStringLiteral("ist 1.000 Punkte wert."),
        QString(),
        QStringLiteral("Für langsamere Zeiten werden Punkte abgezogen, für eine"),
        QStringLiteral("bessere Zeit als den Rekord kommen Punkte hinzu. Danach"),
        QStringLiteral("werden alle Strafpunkte abgezogen. Ein Ergebnis unter"),
        QStringLiteral("0,00 Punkten ergibt 0,00 Punkte."),
        QString(),
        QStringLiteral("Meisterschaften nach Regelwerk:"),
        QStringLiteral("Seit 2011 werden die Rekorde der Senioren für jede"),
        QStringLiteral("Altersklasse einzeln festgelegt. Die Rekordwerte der"),
        QStringLiteral("Altersklasse 17/18 werden aus der offenen Altersklasse"),
        QStringLiteral("übernommen. Die Formel bleibt unverändert."),
        QString(),
        QStringLiteral("Seit 2007 werden die Rekorde für das folgende"),
        QStringLiteral("Wettkampfjahr mit der Ausschreibung der Deutschen"),
        QStringLiteral("Meisterschaften veröffentlicht: für die offene"),
        QStringLiteral("Altersklasse die Weltrekorde, für alle anderen"),
        QStringLiteral("Altersklassen die Deutschen Rekorde."),
        QString(),
        QStringLiteral("Seit 1999 bezieht sich die Formel auf die Bestleistung."),
        QStringLiteral("Sie besteht aus einem quadratischen Teil (Zeit unter dem"),
        QStringLiteral("Doppelten des Rekords: mehr als 400 Punkte) und einem"),
        QStringLiteral("linearen Teil (darüber: weniger als 400 Punkte). Daher"),
        QStringLiteral("ergibt die Summe der Einzelzeiten nicht das Ergebnis"),
        QStringLiteral("des Mehrkampfs."),
        QString(),
        QStringLiteral("0<=T<=2*V1: 467*(T/V1)*(T/V1)-2001*(T/V1)+2534 - SP"),
        QStringLiteral("2*V1<=T<=5*V1: 2000/3-400/3*(T/V1) - SP"),
        QStringLiteral("(mit V1=Rekordzeit in 1/100 Sekunden, T=erzielte Zeit in 1/100"),
        QStringLiteral("Sekunden, SP=Strafpunkte)."),
        QString(),
        QStringLiteral("Von 1988 bis 1998 wurde linear und für Frauen und Männer"),
        QStringLiteral("gleich gerechnet: Von der Punktzahl einer gedachten"),
        QStringLiteral("Idealzeit von 0:00,0 wurde für jede Zehntelsekunde ein"),
        QStringLiteral("Punkt abgezogen."),
        QString(),
        QStringLiteral("V1-T*10-SP"),
        QStringLiteral("(mit V1=Punktzahl bei der Idealzeit, T=erzielte Zeit in"),
        QStringLiteral("1/100 Sekunden, SP=Strafpunkte)."),
        QString(),
        QStringLiteral("Deutschlandpokal:"),
        QStringLiteral("Die Formel des internationalen Deutschlandpokals stammt"),
        QStringLiteral("aus dem internationalen Rettungssport. Sie ist"),
        QStringLiteral("quadratisch-linear, ergibt für den aktuellen Weltrekord"),
        QStringLiteral("1.000 Punkte und hat drei Bereiche:"),
        QString(),
        QStringLiteral("0=<T=<2*V1: ((1672/3)*(T/V1)2)-2472*(T/V1)+8744/3 - SP"),
        QStringLiteral("2*V1=<T=<2,5*V1: 680-240*(T/V1) - SP"),
        QStringLiteral("2,5*V1=<T=<3*V1: 480-160*(T/V1) - SP"),
        QStringLiteral("(mit V1=Rekordzeit in 1/100 Sekunden, T=erzielte Zeit in 1/100"),
        QStringLiteral("Sekunden, SP=Strafpunkte)"),
    };
    // A line feed goes between entries, not after the last, so 68 entries give 67 line feeds.
    return Zeilen.join(QLatin1Char('\n'));
}

// Built like the rules text: a list made once at the first call, with the empty entries standing
// for blank lines between the paragraphs.
QString ProgInfoTextInhalt() {
    static const QStringList Zeilen{
        QStringLiteral("Freewareprogramm zur schnellen Punkteberechnung im Rettungssport."),
        QString(),
        QStringLiteral("Das Programm Tessaro beruht vor allem auf den Regelwerken und"),
        QStringLiteral("Wertungstabellen der DLRG aus den Jahren 1988 bis 2014."),
        QString(),
        QStringLiteral("Alle Daten wurden mit Sorgfalt zusammengetragen und geprüft."),
        QStringLiteral("Dennoch übernimmt der Autor keine Gewähr dafür, dass das"),
        QStringLiteral("Programm fehlerfrei arbeitet."),
    };
    return Zeilen.join(QLatin1Char('\n'));
}

// Plain text with no link markup in it.
QString WebadresseText() {
    return QStringLiteral("Regelwerk und Wertungstabellen: https://www.dlrg.de");
}

} // namespace RSFenster
