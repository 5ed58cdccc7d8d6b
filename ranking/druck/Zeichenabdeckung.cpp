/*
 * Checks the texts of a document, from the title through each section's heading, note, heads and
 * cells, against the regular or bold font, and folds all findings into a single warning. The first
 * text with a missing character fixes the place the warning names; later ones only add to its
 * count and its characters. The order of the walk in FehlendeZeichen therefore decides which place
 * is reported.
 */
#include "ranking/druck/Zeichenabdeckung.h"

#include <QList>
#include <QString>
#include <unordered_map>

namespace RSDruck {

namespace {

class TZeichenpruefung {
public:
    // Only pointers to the two fonts are kept, so Schriften must outlive the checker.
    explicit TZeichenpruefung(const TSchriften& Schriften)
        : FNormal{&Schriften.Text, {}}, FFett{&Schriften.Fett, {}} {}

    void Pruefen(const std::string& Text, bool Fett, std::optional<std::size_t> Abschnitt,
                 std::optional<std::size_t> Zeile) {
        const std::u32string Fehlend = Fehlende(QString::fromStdString(Text), Fett);
        if (Fehlend.empty()) {
            return;
        }
        if (!FWarnung) {
            FWarnung =
                TDruckwarnung{TDruckwarnung::TArt::ZeichenFehlen, Abschnitt, Zeile, Text, {}, 0};
        } else {
            // Counts texts, not characters: a later text lacking three characters adds one, even
            // if all three are already listed.
            ++FWarnung->WeitereStellen;
        }
        for (const char32_t Zeichen : Fehlend) {
            // Lists each character once, in the order found, as Fehlende repeats one that occurs
            // several times in a text.
            if (FWarnung->Zeichen.find(Zeichen) == std::u32string::npos) {
                FWarnung->Zeichen += Zeichen;
            }
        }
    }

    // Moves the warning out, so it can only be called on an object given up with std::move.
    std::optional<TDruckwarnung> Warnung() && { return std::move(FWarnung); }

private:
    // A font and what is known of the characters it has.
    struct TAbdeckung {
        const TSchrift* Schrift;
        // Kept per font, since one font may have a character that the other lacks.
        std::unordered_map<char32_t, bool> Hat;
    };

    std::u32string Fehlende(const QString& Text, bool Fett) {
        TAbdeckung& Abdeckung = Fett ? FFett : FNormal;
        std::u32string Fehlend;
        // UCS-4 joins surrogate pairs, so a character beyond U+FFFF is looked up as one and not as
        // two halves.
        for (const char32_t Zeichen : Text.toUcs4()) {
            if (!QChar::isPrint(Zeichen) || QChar::isSpace(Zeichen)) {
                continue;
            }
            // The false is a placeholder: for a new entry the font is asked at once, and later
            // occurrences use the stored answer.
            const auto [Eintrag, Neu] = Abdeckung.Hat.try_emplace(Zeichen, false);
            if (Neu) {
                Eintrag->second = Abdeckung.Schrift->Masse.inFontUcs4(Zeichen);
            }
            if (!Eintrag->second) {
                Fehlend += Zeichen;
            }
        }
        return Fehlend;
    }

    TAbdeckung FNormal;
    TAbdeckung FFett;
    std::optional<TDruckwarnung> FWarnung;
};

} // namespace

std::optional<TDruckwarnung> FehlendeZeichen(const TDruckdokument& Dokument,
                                             const TSchriften& Schriften) {
    TZeichenpruefung Pruefung(Schriften);
    Pruefung.Pruefen(Dokument.Titel, true, std::nullopt, std::nullopt);
    for (std::size_t Nummer = 0; Nummer < Dokument.Abschnitte.size(); ++Nummer) {
        const TAbschnitt& Abschnitt = Dokument.Abschnitte[Nummer];
        Pruefung.Pruefen(Abschnitt.Ueberschrift, true, Nummer, std::nullopt);
        Pruefung.Pruefen(Abschnitt.Hinweis, false, Nummer, std::nullopt);
        for (const TKopfgruppe& Gruppe : Abschnitt.Kopfgruppen) {
            Pruefung.Pruefen(Gruppe.Text, true, Nummer, std::nullopt);
        }
        for (const TDruckspalte& Spalte : Abschnitt.Spalten) {
            Pruefung.Pruefen(Spalte.Kopf, true, Nummer, std::nullopt);
        }
        for (std::size_t Zeile = 0; Zeile < Abschnitt.Zeilen.size(); ++Zeile) {
            const std::vector<std::string>& Zellen = Abschnitt.Zeilen[Zeile];
            for (std::size_t Spalte = 0; Spalte < Zellen.size(); ++Spalte) {
                // A row may hold more cells than there are columns; the surplus cells are checked
                // against the regular font.
                const bool Fett =
                    Spalte < Abschnitt.Spalten.size() && Abschnitt.Spalten[Spalte].Fett;
                Pruefung.Pruefen(Zellen[Spalte], Fett, Nummer, Zeile);
            }
        }
    }
    return std::move(Pruefung).Warnung();
}

} // namespace RSDruck
