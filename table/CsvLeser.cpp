#include "table/CsvLeser.h"

namespace RSTabelle {

TCsvFormatFehler::TCsvFormatFehler(int ZeileDesFehlers, int FeldnummerDesFehlers,
                                   const std::string& Meldung)
    : std::runtime_error(Meldung), Zeile(ZeileDesFehlers), Feldnummer(FeldnummerDesFehlers) {}

char CsvTrennzeichen(std::string_view Text) {
    const std::string_view ErsteZeile = Text.substr(0, Text.find('\n'));
    const auto Stelle = ErsteZeile.find_first_of(",;");
    return Stelle == std::string_view::npos ? ',' : ErsteZeile[Stelle];
}

TCsvLeser::TCsvLeser(std::string_view Text, char Trenner) : FText(Text), FTrenner(Trenner) {}

std::optional<TCsvDatensatz> TCsvLeser::Naechster() {
    while (FPos < FText.size()) {
        TCsvDatensatz Datensatz = DatensatzLesen();
        const bool LeereZeile = Datensatz.size() == 1 && Datensatz.front().Text.empty();
        if (!LeereZeile) {
            return Datensatz;
        }
    }
    return std::nullopt;
}

// Reads fields up to and including the end of the line.
TCsvDatensatz TCsvLeser::DatensatzLesen() {
    TCsvDatensatz Datensatz;
    for (;;) {
        Datensatz.push_back(FeldLesen(static_cast<int>(Datensatz.size()) + 1));
        if (FPos >= FText.size()) {
            return Datensatz;
        }
        if (FText[FPos++] == '\n') {
            ++FZeile;
            return Datensatz;
        }
    }
}

// Stops before the separator or the line break that ends the field.
TCsvFeld TCsvLeser::FeldLesen(int Feldnummer) {
    TCsvFeld Feld{{}, FZeile};
    if (FPos < FText.size() && FText[FPos] == '"') {
        Feld.Text = ZitatLesen(Feldnummer);
        return Feld;
    }
    const std::size_t Anfang = FPos;
    while (FPos < FText.size() && !IstFeldende(FText[FPos])) {
        ++FPos;
    }
    Feld.Text = FText.substr(Anfang, FPos - Anfang);
    const bool Zeilenende = FPos >= FText.size() || FText[FPos] == '\n';
    if (Zeilenende && !Feld.Text.empty() && Feld.Text.back() == '\r') {
        Feld.Text.pop_back();
    }
    return Feld;
}

std::string TCsvLeser::ZitatLesen(int Feldnummer) {
    const int Anfangszeile = FZeile;
    std::string Text;
    ++FPos;
    for (;;) {
        if (FPos >= FText.size()) {
            throw TCsvFormatFehler(Anfangszeile, Feldnummer,
                                   "Das Anführungszeichen wird nicht geschlossen");
        }
        const char Zeichen = FText[FPos++];
        if (Zeichen == '"') {
            if (FPos < FText.size() && FText[FPos] == '"') {
                Text += '"';
                ++FPos;
                continue;
            }
            ZitatEndePruefen(Feldnummer);
            return Text;
        }
        if (Zeichen == '\n') {
            ++FZeile;
        }
        Text += Zeichen;
    }
}

// After the closing quote only the separator or the end of the line may follow.
void TCsvLeser::ZitatEndePruefen(int Feldnummer) {
    if (FText.substr(FPos, 2) == "\r\n") {
        ++FPos;
    }
    if (FPos < FText.size() && !IstFeldende(FText[FPos])) {
        throw TCsvFormatFehler(FZeile, Feldnummer,
                               "Nach dem schließenden Anführungszeichen folgt weiterer Text");
    }
}

bool TCsvLeser::IstFeldende(char Zeichen) const {
    return Zeichen == FTrenner || Zeichen == '\n';
}

} // namespace RSTabelle
