/*
 * Splits separated text into records by moving a single position forward through a view of it.
 * Naechster consumes one record per call together with its line break, and the two field readers
 * share the position and the line count with it. The decoded fields are copies, but Roh and
 * Zeilenende are views, so the text must outlive the reader and the records.
 */
#include "cli/Csv.h"

namespace RSKommandozeile {

char TrennzeichenErkennen(std::string_view Text) {
    std::size_t Semikolons = 0;
    std::size_t Kommas = 0;
    bool InAnfuehrung = false;
    for (const char Zeichen : Text) {
        if (Zeichen == '"') {
            // A doubled quote toggles twice and so leaves the state unchanged.
            InAnfuehrung = !InAnfuehrung;
        } else if (!InAnfuehrung && (Zeichen == '\n' || Zeichen == '\r')) {
            break;
        } else if (!InAnfuehrung) {
            Semikolons += Zeichen == ';' ? 1U : 0U;
            Kommas += Zeichen == ',' ? 1U : 0U;
        }
    }
    return Kommas > Semikolons ? ',' : ';';
}

TCsvLeser::TCsvLeser(std::string_view Text, char Trennzeichen)
    : FText(Text), FTrennzeichen(Trennzeichen) {}

bool TCsvLeser::AmZeilenende() const {
    // A '\r' ends the record only when '\n' follows; elsewhere it stays part of the field.
    return FPosition >= FText.size() || FText[FPosition] == '\n' ||
           (FText[FPosition] == '\r' && FPosition + 1 < FText.size() &&
            FText[FPosition + 1] == '\n');
}

// After the closing quote, anything up to the next separator is kept as written.
void TCsvLeser::QuotiertesFeldLesen(std::string& Feld) {
    ++FPosition;
    while (FPosition < FText.size()) {
        const char Zeichen = FText[FPosition++];
        // "a""b" in quotes decodes to a"b: the pair adds one quote and both are skipped, while a
        // single quote closes the field.
        if (Zeichen == '"' && FPosition < FText.size() && FText[FPosition] == '"') {
            Feld += '"';
            ++FPosition;
        } else if (Zeichen == '"') {
            UnquotiertesFeldLesen(Feld);
            return;
        } else {
            // Line breaks inside quotes count too, otherwise the next record's Zeile would fall
            // behind the physical line.
            FZeile += Zeichen == '\n' ? 1U : 0U;
            Feld += Zeichen;
        }
    }
    FOffen = true;
}

void TCsvLeser::UnquotiertesFeldLesen(std::string& Feld) {
    while (!AmZeilenende() && FText[FPosition] != FTrennzeichen) {
        Feld += FText[FPosition++];
    }
}

bool TCsvLeser::Naechster(TCsvDatensatz& Datensatz) {
    if (FPosition >= FText.size()) {
        return false;
    }
    const std::size_t Beginn = FPosition;
    Datensatz.Zeile = FZeile;
    Datensatz.Felder.clear();
    FOffen = false;
    // A separator announces another field even at the end of the text: "a;" gives "a" and an empty
    // field. An empty line gives one empty field.
    for (bool WeiteresFeld = true; WeiteresFeld;) {
        std::string& Feld = Datensatz.Felder.emplace_back();
        if (FPosition < FText.size() && FText[FPosition] == '"') {
            QuotiertesFeldLesen(Feld);
        } else {
            UnquotiertesFeldLesen(Feld);
        }
        WeiteresFeld = FPosition < FText.size() && FText[FPosition] == FTrennzeichen;
        FPosition += WeiteresFeld ? 1U : 0U;
    }
    Datensatz.Roh = FText.substr(Beginn, FPosition - Beginn);
    // The fields end at a separator or a line end, so a '\r' found here is followed by '\n' and
    // two bytes are taken.
    const std::size_t Umbruch = FPosition < FText.size() && FText[FPosition] == '\r' ? 2U
                                : FPosition < FText.size()                           ? 1U
                                                                                     : 0U;
    Datensatz.Zeilenende = FText.substr(FPosition, Umbruch);
    FPosition += Umbruch;
    FZeile += Umbruch > 0 ? 1U : 0U;
    Datensatz.OffenesAnfuehrungszeichen = FOffen;
    return true;
}

} // namespace RSKommandozeile
