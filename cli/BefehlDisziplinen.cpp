// rspunkte disziplinen: the loaded disciplines in the window's order.
#include "cli/Aufruf.h"
#include "cli/Befehle.h"
#include "cli/DateiZugriff.h"
#include "paket/Textkodierung.h"
#include "table/TabelleLaden.h"

#include <nlohmann/json.hpp>
#include <optional>

namespace RSKommandozeile {

namespace {

struct TDisziplinenOptionen {
    std::string Tabelle;
    std::optional<std::int32_t> Jahr;
    std::string Suche;
    bool Json = false;
};

// Folds ASCII and the Latin-1 capitals (Ä, Ö, Ü, …) so that the search ignores case.
std::u16string Kleingeschrieben(std::u16string Text) {
    for (char16_t& Zeichen : Text) {
        const bool Gross = (Zeichen >= u'A' && Zeichen <= u'Z') ||
                           (Zeichen >= u'\u00C0' && Zeichen <= u'\u00DE' && Zeichen != u'\u00D7');
        if (Gross) {
            Zeichen = static_cast<char16_t>(Zeichen + 32);
        }
    }
    return Text;
}

nlohmann::json Variablen(const RSDisziplinen::TDisziplin& Disziplin, bool Weiblich) {
    nlohmann::json Werte = nlohmann::json::array();
    for (int Index = 1; Index <= RSDisziplinen::TBerechnungsVariablen::Anzahl; ++Index) {
        Werte.push_back(Weiblich ? Disziplin.VariablenW(Index) : Disziplin.VariablenM(Index));
    }
    return Werte;
}

nlohmann::json AlsJson(int Nummer, const RSDisziplinen::TDisziplin& Disziplin) {
    using RSTabelle::Utf16ZuUtf8;
    return {{"nr", Nummer},
            {"bezeichnung", Utf16ZuUtf8(Disziplin.BezeichnungLang())},
            {"jahr", Disziplin.Jahr()},
            {"kategorie", Utf16ZuUtf8(Disziplin.Kategorie())},
            {"einzel", Disziplin.Einzeldisziplin()},
            {"sortnr", Disziplin.SortNr()},
            {"altersklasse", Utf16ZuUtf8(Disziplin.Altersklasse())},
            {"name", Utf16ZuUtf8(Disziplin.Bezeichnung())},
            {"methode", Disziplin.BerechnungsArt()},
            {"formel", Utf16ZuUtf8(Disziplin.Formel())},
            {"variablen_w", Variablen(Disziplin, true)},
            {"variablen_m", Variablen(Disziplin, false)}};
}

void DisziplinenAuflisten(const TDisziplinenOptionen& Optionen) {
    const RSDisziplinen::TDisziplinenListe Liste =
        RSTabelle::DisziplinenLadenSortiert(Optionen.Tabelle);
    const std::u16string Suche = Kleingeschrieben(RSTabelle::Utf8ZuUtf16(Optionen.Suche));
    std::string Text;
    nlohmann::json Json = nlohmann::json::array();
    for (int Nummer = 0; Nummer < Liste.Count(); ++Nummer) {
        const RSDisziplinen::TDisziplin& Disziplin = Liste.Items(Nummer);
        const std::u16string Bezeichnung = Disziplin.BezeichnungLang();
        if ((Optionen.Jahr && Disziplin.Jahr() != *Optionen.Jahr) ||
            Kleingeschrieben(Bezeichnung).find(Suche) == std::u16string::npos) {
            continue;
        }
        if (Optionen.Json) {
            Json.push_back(AlsJson(Nummer, Disziplin));
        } else {
            Text += std::to_string(Nummer) + '\t' + RSTabelle::Utf16ZuUtf8(Bezeichnung) + '\n';
        }
    }
    AusgabeSchreiben({}, Optionen.Json ? Json.dump(2) + '\n' : Text);
}

} // namespace

void DisziplinenBefehlAnlegen(CLI::App& App) {
    auto Optionen = std::make_shared<TDisziplinenOptionen>();
    CLI::App* Befehl =
        BefehlAnlegen(App, "disziplinen",
                      "Alle Disziplinen in der Reihenfolge des Fensters, je Zeile "
                      "„NR<Tab>Bezeichnung“; die NR (ab 0) gilt auch bei Filtern weiter für "
                      "punkte, zeit und punktetabelle.");
    TabellenOptionAnlegen(*Befehl, Optionen->Tabelle);
    Befehl->add_option("--jahr", Optionen->Jahr, "Nur Disziplinen dieses Jahres")->type_name("J");
    Befehl->add_option("--suche", Optionen->Suche,
                       "Nur Bezeichnungen, die TEXT enthalten (Groß-/Kleinschreibung egal)");
    Befehl->add_flag("--json", Optionen->Json,
                     "Als JSON-Liste mit nr, bezeichnung, jahr, kategorie, einzel, sortnr, "
                     "altersklasse, name, methode, formel, variablen_w, variablen_m");
    Befehl->callback([Optionen] { DisziplinenAuflisten(*Optionen); });
}

} // namespace RSKommandozeile
