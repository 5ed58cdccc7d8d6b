#include "table/CsvLeser.h"

namespace RSTabelle {

// Reads quotes as TCsvLeser does, for either separator: a quote opens a field only at its start
// (the text's start or after ';' or ','), a doubled quote inside stays in it, and the record ends
// at the first "\n" outside quotes.
char TrennzeichenErkennen(std::string_view Text) {
    std::size_t Semikolons = 0;
    std::size_t Kommas = 0;
    bool InAnfuehrung = false;
    bool FeldAnfang = true;
    for (std::size_t I = 0; I < Text.size(); ++I) {
        const char Zeichen = Text[I];
        if (InAnfuehrung) {
            const bool Verdoppelt = Zeichen == '"' && I + 1 < Text.size() && Text[I + 1] == '"';
            I += Verdoppelt ? 1U : 0U;
            InAnfuehrung = Zeichen != '"' || Verdoppelt;
        } else if (Zeichen == '\n') {
            break;
        } else if (Zeichen == ';' || Zeichen == ',') {
            Semikolons += Zeichen == ';' ? 1U : 0U;
            Kommas += Zeichen == ',' ? 1U : 0U;
            FeldAnfang = true;
            continue;
        } else {
            InAnfuehrung = Zeichen == '"' && FeldAnfang;
        }
        FeldAnfang = false;
    }
    return Kommas > Semikolons ? ',' : ';';
}

std::string_view OhneLeerraum(std::string_view Text) {
    const std::size_t Anfang = Text.find_first_not_of(" \t");
    if (Anfang == std::string_view::npos) {
        return {};
    }
    return Text.substr(Anfang, Text.find_last_not_of(" \t") - Anfang + 1);
}

TCsvLeser::TCsvLeser(std::string_view Text, char Trennzeichen)
    : FText(Text), FTrennzeichen(Trennzeichen) {}

bool TCsvLeser::AmZeilenende() const {
    return FPosition >= FText.size() || FText[FPosition] == '\n' ||
           (FText[FPosition] == '\r' && FPosition + 1 < FText.size() &&
            FText[FPosition + 1] == '\n');
}

// Reads the field that starts at the opening quote into the record's last field.
void TCsvLeser::QuotiertesFeldLesen(TCsvDatensatz& Datensatz) {
    std::string& Feld = Datensatz.Felder.back().Text;
    ++FPosition;
    while (FPosition < FText.size()) {
        const char Zeichen = FText[FPosition++];
        if (Zeichen == '"' && FPosition < FText.size() && FText[FPosition] == '"') {
            Feld += '"';
            ++FPosition;
        } else if (Zeichen == '"') {
            const bool Ende = AmZeilenende() || FText[FPosition] == FTrennzeichen;
            if (!Ende && !Datensatz.TextNachAnfuehrung) {
                Datensatz.TextNachAnfuehrung = TCsvStelle{Datensatz.Felder.size(), FZeile};
            }
            UnquotiertesFeldLesen(Feld);
            return;
        } else {
            FZeile += Zeichen == '\n' ? 1U : 0U;
            Feld += Zeichen;
        }
    }
    Datensatz.OffenesAnfuehrungszeichen = true;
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
    Datensatz.OffenesAnfuehrungszeichen = false;
    Datensatz.TextNachAnfuehrung.reset();
    for (bool WeiteresFeld = true; WeiteresFeld;) {
        Datensatz.Felder.push_back({{}, FZeile});
        if (FPosition < FText.size() && FText[FPosition] == '"') {
            QuotiertesFeldLesen(Datensatz);
        } else {
            UnquotiertesFeldLesen(Datensatz.Felder.back().Text);
        }
        WeiteresFeld = FPosition < FText.size() && FText[FPosition] == FTrennzeichen;
        FPosition += WeiteresFeld ? 1U : 0U;
    }
    Datensatz.Roh = FText.substr(Beginn, FPosition - Beginn);
    const std::size_t Umbruch = FPosition < FText.size() && FText[FPosition] == '\r' ? 2U
                                : FPosition < FText.size()                           ? 1U
                                                                                     : 0U;
    Datensatz.Zeilenende = FText.substr(FPosition, Umbruch);
    FPosition += Umbruch;
    FZeile += Umbruch > 0 ? 1U : 0U;
    return true;
}

} // namespace RSTabelle
