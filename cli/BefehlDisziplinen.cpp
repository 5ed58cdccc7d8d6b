// rspunkte disziplinen: the loaded disciplines in the window's order.
#include "cli/Befehle.h"
#include "cli/DateiZugriff.h"
#include "json/Antworten.h"
#include "paket/Textkodierung.h"
#include "ranking/Textausgabe.h"
#include "table/TabelleLaden.h"

#include <optional>

namespace RSKommandozeile {

namespace {

// Folds ASCII and the Latin-1 capitals (Ä, Ö, Ü, …) so that the search ignores case.
std::u16string Kleingeschrieben(std::u16string Text) {
    // Works on the by-value copy, so the caller's string keeps its case.
    for (char16_t& Zeichen : Text) {
        // In both ranges the small letter lies 32 above the capital: Ä (U+00C4) becomes ä
        // (U+00E4). U+00D7 is the multiplication sign in the midst of the capitals and would turn
        // into the division sign.
        const bool Gross = (Zeichen >= u'A' && Zeichen <= u'Z') ||
                           (Zeichen >= u'\u00C0' && Zeichen <= u'\u00DE' && Zeichen != u'\u00D7');
        if (Gross) {
            Zeichen = static_cast<char16_t>(Zeichen + 32);
        }
    }
    return Text;
}

} // namespace

void DisziplinenAuflisten(const TDisziplinenOptionen& Optionen) {
    const RSBerechnung::TDisziplinenListe Liste =
        RSTabelle::DisziplinenLadenSortiert(Optionen.Tabelle);
    // Folded once, before the loop. An empty search text is found in every name and so filters
    // nothing.
    const std::u16string Suche = Kleingeschrieben(RSPaket::Utf8ZuUtf16(Optionen.Suche));
    std::string Text;
    RSJson::TJsonSchreiber Json(Text, JsonEinzug);
    if (Optionen.Json) {
        Json.ListeBeginnen();
    }
    // Nummer is the position in the whole sorted list, not among the hits. Filtering therefore
    // leaves gaps but no renumbering, and a printed number can be used as DISZIPLIN as long as the
    // table is the same.
    for (int Nummer = 0; Nummer < Liste.Count(); ++Nummer) {
        const RSBerechnung::TDisziplin& Disziplin = Liste.Items(Nummer);
        const std::u16string Bezeichnung = Disziplin.BezeichnungLang();
        if ((Optionen.Jahr && Disziplin.Jahr() != *Optionen.Jahr) ||
            Kleingeschrieben(Bezeichnung).find(Suche) == std::u16string::npos) {
            continue;
        }
        if (Optionen.Json) {
            RSJson::DisziplinJson(Json, Nummer, Disziplin);
        } else {
            Text += std::to_string(Nummer) + '\t' + RSPaket::Utf16ZuUtf8(Bezeichnung) + '\n';
        }
    }
    // The list is closed even when nothing matched, so JSON output is then an empty list, while
    // text output is empty.
    if (Optionen.Json) {
        Json.ListeBeenden();
        Text += '\n';
    }
    AusgabeSchreiben({}, Text);
}

} // namespace RSKommandozeile
