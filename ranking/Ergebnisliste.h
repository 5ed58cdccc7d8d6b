// Result lists from spreadsheets: CSV (comma, semicolon or tab; any line end; UTF-8, Windows-1252
// or UTF-16 as table/CsvText.h reads them; quoting) whose header line names the columns in any
// order and letter case. Every further record is one start. Scoring single rows and ranking read
// lists by the same rules.
#pragma once

#include "scoring/RSDisziplinen.h"
#include "table/CsvLeser.h"
#include "table/CsvText.h"
#include "table/Eingabe.h"
#include "table/TabelleLaden.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace RSRangliste {

// The largest result list that is read: a championship's list has some thousand rows.
inline constexpr std::size_t ErgebnislisteHoechstgroesse = std::size_t{200} << 20;

// A list that cannot be read at all; what() is the complete German message.
class TErgebnislistenFehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Something the reader did that the user should know of, such as which of two columns of the same
// name it reads; not an error (German, UTF-8).
struct THinweis {
    std::size_t Zeile = 0; // physical line it concerns
    std::string Text;
};

// Scoring single rows needs Disziplin, Geschlecht and Zeit; a ranking needs Name as well and
// reads what the list says of a competitor: HLW, Altersklasse, Startnummer and aK. Both take
// "DQ" or "n.a." as a time.
enum class TListenart { Einzelwertung, Rangliste };

struct TErgebnisspalten {
    std::size_t Disziplin = 0;
    std::size_t Geschlecht = 0;
    std::size_t Zeit = 0;
    std::optional<std::size_t> Name;
    std::optional<std::size_t> Gliederung;
    std::optional<std::size_t> Strafpunkte;
    std::optional<std::size_t> Hlw;
    std::optional<std::size_t> Altersklasse;
    std::optional<std::size_t> Startnummer;
    std::optional<std::size_t> AusserKonkurrenz;
};

// One start as a row of the list gives it.
struct TStart {
    std::size_t Zeile = 0; // physical line where the record starts
    std::string Name;      // UTF-8 without surrounding blanks; empty without such a column
    std::string Gliederung;
    std::string Startnummer;     // empty where the list gives none
    std::u16string Altersklasse; // of the discipline, or the list's where the table has none
    const RSBerechnung::TDisziplin* Disziplin = nullptr;
    RSTabelle::TGeschlecht Geschlecht = RSTabelle::TGeschlecht::Weiblich;
    RSTabelle::TStartart Art = RSTabelle::TStartart::Geschwommen;
    std::int32_t Zeit = 0; // hundredths, for a start swum; DQ and n.a. have none
    std::int32_t Strafpunkte = 0;
    std::optional<RSTabelle::THlw> Hlw; // where the row gives the competitor's HLW
    bool AusserKonkurrenz = false;

    // The points of this start for its gender (a mixed team as the men); 0 without a time.
    [[nodiscard]] std::int32_t Punkte() const;
};

class TErgebnislistenLeser {
public:
    // Reads the header of the file's bytes, which must outlive the reader. Throws
    // TErgebnislistenFehler when there is none, it lacks a column or has more than
    // RSTabelle::CsvHoechstFelder fields.
    TErgebnislistenLeser(std::string_view Bytes, TListenart Art);

    // The list's text as UTF-8 and the encoding its bytes came in.
    [[nodiscard]] const RSTabelle::TCsvText& Text() const { return FText; }
    [[nodiscard]] char Trennzeichen() const { return FTrennzeichen; }
    [[nodiscard]] const RSTabelle::TCsvDatensatz& Kopf() const { return FKopf; }
    [[nodiscard]] const TErgebnisspalten& Spalten() const { return FSpalten; }
    // Columns whose name the header has more than once: which one is read.
    [[nodiscard]] const std::vector<THinweis>& Hinweise() const { return FHinweise; }

    // The next record after the header; false at the end of the text.
    bool Naechster(RSTabelle::TCsvDatensatz& Datensatz) { return FLeser.Naechster(Datensatz); }

    // The start a record describes, or why it cannot be scored (German, UTF-8).
    [[nodiscard]] std::variant<TStart, std::string>
    StartLesen(const RSTabelle::TCsvDatensatz& Datensatz,
               const RSTabelle::TDisziplinenSuche& Suche) const;

    // A column's text in a record without surrounding blanks; empty where the record is short.
    [[nodiscard]] static std::string_view Feld(const RSTabelle::TCsvDatensatz& Datensatz,
                                               std::optional<std::size_t> Spalte);

    // Every field empty or blank: a spreadsheet's empty row, not a start. A record of more fields
    // than the tokenizer keeps is never empty: what it holds beyond them is unknown.
    [[nodiscard]] static bool IstLeer(const RSTabelle::TCsvDatensatz& Datensatz);

private:
    std::optional<std::string> WerteUebernehmen(const RSTabelle::TCsvDatensatz& Datensatz,
                                                const RSTabelle::TDisziplinenSuche& Suche,
                                                TStart& Start) const;
    std::optional<std::string>
    KonkurrentenwerteUebernehmen(const RSTabelle::TCsvDatensatz& Datensatz, TStart& Start) const;

    TListenart FArt;
    RSTabelle::TCsvText FText;
    char FTrennzeichen = ';';
    RSTabelle::TCsvLeser FLeser;
    RSTabelle::TCsvDatensatz FKopf;
    TErgebnisspalten FSpalten;
    std::vector<THinweis> FHinweise;
};

} // namespace RSRangliste
