#include "table/CsvLeser.h"

namespace RSTabelle {

// Reads quotes as TCsvLeser does, for any of the separators: a quote opens a field only at its
// start (the text's start or after ';', ',' or a tab), a doubled quote inside stays in it, and the
// record ends at the first line break outside quotes.
char TrennzeichenErkennen(std::string_view Text) {
    std::size_t Semikolons = 0;
    std::size_t Kommas = 0;
    std::size_t Tabs = 0;
    bool InAnfuehrung = false;
    bool FeldAnfang = true;
    for (std::size_t I = 0; I < Text.size(); ++I) {
        const char Zeichen = Text[I];
        if (InAnfuehrung) {
            const bool Verdoppelt = Zeichen == '"' && I + 1 < Text.size() && Text[I + 1] == '"';
            I += Verdoppelt ? 1U : 0U;
            InAnfuehrung = Zeichen != '"' || Verdoppelt;
        } else if (Zeichen == '\n' || Zeichen == '\r') {
            break;
        } else if (Zeichen == ';' || Zeichen == ',' || Zeichen == '\t') {
            Semikolons += Zeichen == ';' ? 1U : 0U;
            Kommas += Zeichen == ',' ? 1U : 0U;
            Tabs += Zeichen == '\t' ? 1U : 0U;
            FeldAnfang = true;
            continue;
        } else {
            InAnfuehrung = Zeichen == '"' && FeldAnfang;
        }
        FeldAnfang = false;
    }
    if (Semikolons == 0 && Kommas == 0 && Tabs > 0) {
        return '\t';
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

// 2 for "\r\n", 1 for "\n" or a lone "\r", 0 where no line break starts at Stelle.
std::size_t TCsvLeser::ZeilenendeLaenge(std::size_t Stelle) const {
    if (Stelle >= FText.size() || (FText[Stelle] != '\r' && FText[Stelle] != '\n')) {
        return 0;
    }
    return FText[Stelle] == '\r' && Stelle + 1 < FText.size() && FText[Stelle + 1] == '\n' ? 2 : 1;
}

bool TCsvLeser::AmZeilenende() const {
    return FPosition >= FText.size() || ZeilenendeLaenge(FPosition) > 0;
}

// Reads the field that starts at the opening quote into Feld, the record's field number
// Datensatz.Feldanzahl.
void TCsvLeser::QuotiertesFeldLesen(TCsvDatensatz& Datensatz, std::string& Feld) {
    ++FPosition;
    while (FPosition < FText.size()) {
        if (const std::size_t Umbruch = ZeilenendeLaenge(FPosition); Umbruch > 0) {
            Feld.append(FText.substr(FPosition, Umbruch));
            FPosition += Umbruch;
            ++FZeile;
            continue;
        }
        const char Zeichen = FText[FPosition++];
        if (Zeichen == '"' && FPosition < FText.size() && FText[FPosition] == '"') {
            Feld += '"';
            ++FPosition;
        } else if (Zeichen == '"') {
            const bool Ende = AmZeilenende() || FText[FPosition] == FTrennzeichen;
            if (!Ende && !Datensatz.TextNachAnfuehrung) {
                Datensatz.TextNachAnfuehrung = TCsvStelle{Datensatz.Feldanzahl, FZeile};
            }
            UnquotiertesFeldLesen(Feld);
            return;
        } else {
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
    Datensatz.Feldanzahl = 0;
    Datensatz.OffenesAnfuehrungszeichen = false;
    Datensatz.TextNachAnfuehrung.reset();
    for (bool WeiteresFeld = true; WeiteresFeld;) {
        TCsvFeld& Feld = Datensatz.Felder.size() < CsvHoechstFelder
                             ? Datensatz.Felder.emplace_back()
                             : FUeberzaehlig;
        Feld.Text.clear();
        Feld.Zeile = FZeile;
        ++Datensatz.Feldanzahl;
        if (FPosition < FText.size() && FText[FPosition] == '"') {
            QuotiertesFeldLesen(Datensatz, Feld.Text);
        } else {
            UnquotiertesFeldLesen(Feld.Text);
        }
        WeiteresFeld = FPosition < FText.size() && FText[FPosition] == FTrennzeichen;
        FPosition += WeiteresFeld ? 1U : 0U;
    }
    Datensatz.Roh = FText.substr(Beginn, FPosition - Beginn);
    // A quote left open takes the text's last line break into its field.
    const bool EndetMitUmbruch = Datensatz.Roh.ends_with('\n') || Datensatz.Roh.ends_with('\r');
    Datensatz.LetzteZeile = FZeile - (EndetMitUmbruch ? 1U : 0U);
    const std::size_t Umbruch = ZeilenendeLaenge(FPosition);
    Datensatz.Zeilenende = FText.substr(FPosition, Umbruch);
    FPosition += Umbruch;
    FZeile += Umbruch > 0 ? 1U : 0U;
    return true;
}

} // namespace RSTabelle
