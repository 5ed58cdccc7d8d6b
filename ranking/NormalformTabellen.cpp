#include "ranking/NormalformTabellen.h"

#include "paket/Textkodierung.h"
#include "ranking/Unicodedaten.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace RSRangliste {

namespace {

namespace Daten = Unicodedaten;

// Hangul syllables compose from and decompose into their jamo by arithmetic: a leading
// consonant, a vowel and, for all but the first of every Auslaute syllables, a trailing one.
constexpr char32_t SilbenAnfang = 0xAC00;
constexpr char32_t AnlautAnfang = 0x1100;
constexpr char32_t InlautAnfang = 0x1161;
constexpr char32_t AuslautAnfang = 0x11A7; // one before the first trailing consonant
constexpr char32_t Anlaute = 19;
constexpr char32_t Inlaute = 21;
constexpr char32_t Auslaute = 28;
constexpr char32_t Silben = Anlaute * Inlaute * Auslaute;

// The entry of a table sorted by Von whose range may hold Codepunkt, or null.
template <typename TBereich>
const TBereich* BereichZu(std::span<const TBereich> Bereiche, char32_t Codepunkt) {
    const auto Danach = std::upper_bound(
        Bereiche.begin(), Bereiche.end(), Codepunkt,
        [](char32_t Gesucht, const TBereich& Bereich) { return Gesucht < Bereich.Von; });
    if (Danach == Bereiche.begin() || Codepunkt > std::prev(Danach)->Bis) {
        return nullptr;
    }
    return &*std::prev(Danach);
}

std::uint8_t Klasse(char32_t Codepunkt) {
    const Daten::TKlassenbereich* Bereich = BereichZu(Daten::Klassenbereiche, Codepunkt);
    return Bereich != nullptr ? Bereich->Klasse : 0;
}

char32_t KleinVon(char32_t Codepunkt) {
    const Daten::TKleinbereich* Bereich = BereichZu(Daten::Kleinbereiche, Codepunkt);
    if (Bereich == nullptr || (Codepunkt - Bereich->Von) % Bereich->Schritt != 0) {
        return Codepunkt;
    }
    return static_cast<char32_t>(static_cast<std::int64_t>(Codepunkt) + Bereich->Abstand);
}

void Zerlegen(char32_t Codepunkt, std::u32string& Ziel) {
    if (const char32_t Silbe = Codepunkt - SilbenAnfang; Silbe < Silben) {
        Ziel += static_cast<char32_t>(AnlautAnfang + Silbe / (Inlaute * Auslaute));
        Ziel += static_cast<char32_t>(InlautAnfang + Silbe % (Inlaute * Auslaute) / Auslaute);
        if (Silbe % Auslaute != 0) {
            Ziel += static_cast<char32_t>(AuslautAnfang + Silbe % Auslaute);
        }
        return;
    }
    const auto Zerlegung =
        std::lower_bound(Daten::Zerlegungen.begin(), Daten::Zerlegungen.end(), Codepunkt,
                         [](const Daten::TZerlegung& Eintrag, char32_t Gesucht) {
                             return Eintrag.Codepunkt < Gesucht;
                         });
    if (Zerlegung == Daten::Zerlegungen.end() || Zerlegung->Codepunkt != Codepunkt) {
        Ziel += Codepunkt;
        return;
    }
    const std::span<const char32_t> Folge =
        Daten::Zerlegungsfolgen.subspan(Zerlegung->Anfang, Zerlegung->Laenge);
    Ziel.append(Folge.begin(), Folge.end());
}

// Every run of combining characters sorted by class, equal classes keeping their order.
void Ordnen(std::u32string& Folge) {
    for (auto Anfang = Folge.begin(); Anfang != Folge.end();) {
        if (Klasse(*Anfang) == 0) {
            ++Anfang;
            continue;
        }
        const auto Ende = std::find_if(Anfang, Folge.end(),
                                       [](char32_t Codepunkt) { return Klasse(Codepunkt) == 0; });
        std::stable_sort(Anfang, Ende,
                         [](char32_t A, char32_t B) { return Klasse(A) < Klasse(B); });
        Anfang = Ende;
    }
}

std::optional<char32_t> Paar(char32_t Erster, char32_t Zweiter) {
    if (const char32_t Anlaut = Erster - AnlautAnfang, Inlaut = Zweiter - InlautAnfang;
        Anlaut < Anlaute && Inlaut < Inlaute) {
        return SilbenAnfang + (Anlaut * Inlaute + Inlaut) * Auslaute;
    }
    // utf8proc also joins U+11A7, one before the first trailing consonant, to a syllable without
    // one, which leaves the syllable as it was; the tables do the same, so that both builds agree.
    if (const char32_t Silbe = Erster - SilbenAnfang, Auslaut = Zweiter - AuslautAnfang;
        Silbe < Silben && Silbe % Auslaute == 0 && Auslaut < Auslaute) {
        return Erster + Auslaut;
    }
    const auto Treffer =
        std::lower_bound(Daten::Zusammensetzungen.begin(), Daten::Zusammensetzungen.end(),
                         std::pair{Erster, Zweiter},
                         [](const Daten::TZusammensetzung& Eintrag, const auto& Gesucht) {
                             return std::pair{Eintrag.Erster, Eintrag.Zweiter} < Gesucht;
                         });
    if (Treffer == Daten::Zusammensetzungen.end() || Treffer->Erster != Erster ||
        Treffer->Zweiter != Zweiter) {
        return std::nullopt;
    }
    return Treffer->Ergebnis;
}

// Each character joins the last starter before it unless a character between them has a class
// as high as its own, or is itself a starter.
void Zusammensetzen(std::u32string& Folge) {
    std::size_t Geschrieben = 0;
    std::optional<std::size_t> Starter;
    int HoechsteKlasse = -1; // of the characters kept since the starter
    for (std::size_t Gelesen = 0; Gelesen < Folge.size(); ++Gelesen) {
        const char32_t Zeichen = Folge[Gelesen];
        const int Eigene = Klasse(Zeichen);
        if (Starter && Eigene > HoechsteKlasse) {
            if (const std::optional<char32_t> Ergebnis = Paar(Folge[*Starter], Zeichen)) {
                Folge[*Starter] = *Ergebnis;
                continue;
            }
        }
        Folge[Geschrieben] = Zeichen;
        if (Eigene == 0) {
            Starter = Geschrieben;
            HoechsteKlasse = -1;
        } else {
            HoechsteKlasse = std::max(HoechsteKlasse, Eigene);
        }
        ++Geschrieben;
    }
    Folge.resize(Geschrieben);
}

} // namespace

std::string NormalformAusTabellen(std::string_view Utf8, bool Klein) {
    std::u32string Folge;
    Folge.reserve(Utf8.size());
    for (std::size_t Stelle = 0; Stelle < Utf8.size();) {
        const RSPaket::TUtf8Zeichen Zeichen = RSPaket::Utf8ZeichenLesen(Utf8, Stelle);
        if (!Zeichen.Gueltig) {
            return std::string(Utf8);
        }
        Zerlegen(Klein ? KleinVon(Zeichen.Codepunkt) : Zeichen.Codepunkt, Folge);
        Stelle += Zeichen.Laenge;
    }
    Ordnen(Folge);
    Zusammensetzen(Folge);
    return RSPaket::Utf32ZuUtf8(Folge);
}

} // namespace RSRangliste
