/*
 * Puts a German surface on the CLI11 parser and defines the options that commands share. Option
 * texts first pass through transforming validators, which rewrite the text in place and return an
 * empty string for success or a message for failure; only then does the parser convert them into
 * the caller's variable. Those variables are bound by reference and must live until parsing is
 * done. Failed parsing ends in AufruffehlerMelden, which turns the parser's error into a German
 * message and an exit code.
 */
#include "cli/Aufruf.h"

#include "cli/Fehler.h"
#include "cli/Tabellenwahl.h"
#include "paket/Zeichen.h"
#include "scoring/Strafpunkte.h"
#include "table/Eingabe.h"

#include <charconv>
#include <iostream>
#include <map>
#include <variant>

namespace RSKommandozeile {

namespace {

// The keys are the names that CLI11 gives its error types. A name not listed here falls back to
// the general text, so a further error type still yields a message.
std::string FehlerartText(const std::string& Fehlername) {
    static const std::map<std::string, std::string> Texte = {
        {"RequiredError", "eine nötige Angabe fehlt"},
        {"ExtrasError", "unbekannte oder überzählige Angabe"},
        {"ConversionError", "ein Wert ist nicht lesbar"},
        {"ValidationError", "ein Wert liegt außerhalb des erlaubten Bereichs"},
        {"ArgumentMismatch", "falsche Anzahl von Werten"},
        {"ExcludesError", "diese Angaben schließen sich gegenseitig aus"},
        {"RequiresError", "eine Angabe braucht eine weitere"},
    };
    const auto Treffer = Texte.find(Fehlername);
    return Treffer != Texte.end() ? Treffer->second : "ungültiger Aufruf";
}

// The parser's message quotes the arguments as given: control characters written out, and not
// more than a line's worth of it.
std::string Parsermeldung(std::string_view Meldung) {
    std::size_t Ende = 160;
    // Besides sparing short messages the cut, this return guarantees that Meldung[Ende] exists in
    // the loop below.
    if (Meldung.size() <= Ende) {
        return RSPaket::SteuerzeichenMaskiert(Meldung);
    }
    // Bytes of the form 10xxxxxx continue a character. If a two-byte "ä" occupies bytes 159 and
    // 160, Ende moves back to 159 and the cut falls before the whole character.
    while (Ende > 0 && (static_cast<unsigned char>(Meldung[Ende]) & 0xC0U) == 0x80U) {
        --Ende; // not inside a UTF-8 character
    }
    return RSPaket::SteuerzeichenMaskiert(Meldung.substr(0, Ende)) + "…";
}

// Rewrites a decimal integer as the parser's conversion reads it unchanged: without a plus sign
// and leading zeros.
const CLI::Validator Dezimal(
    [](std::string& Wert) {
        // std::from_chars accepts a minus sign but no plus sign, so the plus is taken off
        // beforehand.
        const bool Plus = Wert.starts_with('+');
        const std::string_view Ziffern = std::string_view(Wert).substr(Plus ? 1 : 0);
        long long Zahl = 0;
        // Reads base 10: "010" gives 10, while "0x10" stops at the "x" and counts as incomplete
        // below.
        const auto [Ende, Fehler] =
            std::from_chars(Ziffern.data(), Ziffern.data() + Ziffern.size(), Zahl);
        // On overflow std::from_chars still moves past all the digits, so a number that is too
        // large counts as complete and reaches its own message further down. The second condition
        // rejects "+-5", which would otherwise pass as -5.
        const bool Vollstaendig = !Ziffern.empty() && Ende == Ziffern.data() + Ziffern.size();
        if (!Vollstaendig || (Plus && Ziffern.front() == '-')) {
            return RSPaket::Angefuehrt(Wert) + " ist keine ganze Zahl in Dezimalziffern";
        }
        // Catches only what does not fit into long long; the narrower range of the target variable
        // is left to the parser's conversion.
        if (Fehler == std::errc::result_out_of_range) {
            return RSPaket::Angefuehrt(Wert) + " ist zu groß";
        }
        // Hands the parser the plain form, for example "+007" as "7", so that it sees no leading
        // zero to take for octal.
        Wert = std::to_string(Zahl);
        return std::string();
    },
    "");

} // namespace

void HilfeEinrichten(CLI::App& App) {
    auto Format = std::make_shared<CLI::Formatter>();
    Format->label("Usage", "Aufruf");
    Format->label("OPTIONS", "OPTIONEN");
    Format->label("SUBCOMMAND", "BEFEHL");
    Format->label("SUBCOMMANDS", "BEFEHLE");
    Format->label("Positionals", "Argumente");
    Format->label("REQUIRED", "(Pflicht)");
    Format->label("Needs", "braucht");
    Format->label("Excludes", "nicht zusammen mit");
    Format->label("TEXT", "TEXT");
    Format->label("INT", "ZAHL");
    Format->column_width(34);
    App.formatter(Format);
    // Must come before the help flag: CLI11 copies these defaults into an option when it is
    // created, so later changes would not reach it.
    App.option_defaults()->group("Optionen");
    App.set_help_flag("-h,--help", "Diese Hilfe zeigen");
    App.group("Befehle");
    App.footer("Exit-Code: 0 Erfolg, 1 fehlerhafte Daten oder Eingabe, 2 falscher Aufruf.");
}

int AufruffehlerMelden(const CLI::App& App, const CLI::ParseError& Fehler) {
    // CLI11 reports a request for help as a ParseError too, but with exit code 0; App.exit then
    // prints the help and returns that code.
    if (Fehler.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) {
        return App.exit(Fehler);
    }
    std::cerr << "rspunkte: Falscher Aufruf, " << FehlerartText(Fehler.get_name())
              << " (Meldung des Parsers: " << Parsermeldung(Fehler.what()) << ").\n"
              << "Hilfe: rspunkte --help oder rspunkte BEFEHL --help\n";
    return ExitAufruffehler;
}

CLI::App* BefehlAnlegen(CLI::App& Eltern, const std::string& Name,
                        const std::string& Beschreibung) {
    // The parent keeps ownership of the command; the returned pointer is valid only as long as the
    // parent lives.
    CLI::App* Befehl = Eltern.add_subcommand(Name, Beschreibung);
    Befehl->set_help_flag("-h,--help", "Diese Hilfe zeigen");
    return Befehl;
}

CLI::Validator Bereich(std::int32_t Minimum, std::int32_t Maximum) {
    // Both bounds are included. The empty description keeps CLI11's own range text out of the
    // help.
    return CLI::Range(Minimum, Maximum).description("");
}

CLI::Option* GanzzahlOptionAnlegen(CLI::App& Befehl, const std::string& Name, std::int32_t& Ziel,
                                   const std::string& Beschreibung) {
    // Dezimal is attached before the option is returned, so it is in place when a caller adds a
    // range check.
    return Befehl.add_option(Name, Ziel, Beschreibung)->transform(Dezimal);
}

CLI::Option* GanzzahlOptionAnlegen(CLI::App& Befehl, const std::string& Name,
                                   std::optional<std::int32_t>& Ziel,
                                   const std::string& Beschreibung) {
    // Ziel stays empty unless the option is given, which lets the caller tell "not given" from 0.
    return Befehl.add_option(Name, Ziel, Beschreibung)->transform(Dezimal);
}

CLI::Option* DisziplinArgumentAnlegen(CLI::App& Befehl, std::string& Disziplin) {
    return Befehl
        .add_option("DISZIPLIN", Disziplin,
                    "Lange Bezeichnung (in Anführungszeichen) oder NR aus „disziplinen“")
        ->required();
}

void TabellenOptionAnlegen(CLI::App& Befehl, std::string& Datei) {
    // Sets the default before parsing; it is replaced only if the option appears on the command
    // line.
    Datei = FensterTabellendatei().string();
    // An empty name stands for the built-in table.
    const CLI::Validator EingebautAlsLeer(
        [](std::string& Wert) {
            // Compares the whole text, so "./eingebaut" passes unchanged and still names a file.
            if (Wert == "eingebaut") {
                Wert.clear();
            }
            return std::string();
        },
        "");
    Befehl
        .add_option("--tabelle", Datei,
                    "Diese Tabellendatei (.cds, muss existieren) statt der Tabelle, die "
                    "„rspunkte --help“ nennt; „eingebaut“ wählt die eingebaute Tabelle "
                    "(eine Datei dieses Namens: ./eingebaut)")
        ->type_name("DATEI")
        ->transform(EingebautAlsLeer);
}

void TabellenHinweisAnfuegen(CLI::App& App) {
    // Appends to the footer set so far, so a second call would add the section again.
    App.footer(App.get_footer() + "\n\nDateien:\n  " + TabellenHinweis(FensterTabellendatei()));
}

void StrafpunkteOptionAnlegen(CLI::App& Befehl, std::int32_t& Strafpunkte) {
    using RSBerechnung::StrafpunkteMaximum;
    using RSBerechnung::StrafpunkteMinimum;
    // The core reads the text; the parser then gets its decimal value, so that "010" is ten.
    const CLI::Validator Kernleser(
        [](std::string& Wert) {
            // The result holds either the number or an error; the core's own message is passed on
            // as the validator's failure text.
            const auto Gelesen = RSTabelle::StrafpunkteLesen(Wert);
            if (const auto* Fehler = std::get_if<RSTabelle::TEingabefehler>(&Gelesen)) {
                return Fehler->Meldung;
            }
            Wert = std::to_string(std::get<std::int32_t>(Gelesen));
            return std::string();
        },
        "");
    // The bounds in the help text come from the same constants as the rest of the program uses, so
    // they need no upkeep here.
    Befehl
        .add_option("--strafpunkte", Strafpunkte,
                    "Strafpunkte (SP), ganze Zahl von " + std::to_string(StrafpunkteMinimum) +
                        " bis " + std::to_string(StrafpunkteMaximum) +
                        " wie im Fenster; negative Strafpunkte ergeben 0 Punkte")
        ->type_name("N")
        ->transform(Kernleser);
}

} // namespace RSKommandozeile
