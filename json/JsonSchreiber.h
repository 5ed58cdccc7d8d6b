// JSON text written straight into a string while the answer is walked, instead of building a
// document first: a points call in the web module spent most of its time allocating the document.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace RSJson {

// Writes values in the order they are given, in the layout of nlohmann's dump: compact
// (Einzug 0, as the web module answers) or with Einzug spaces per level and ": " after a key
// (rspunkte), so that both front ends print the same bytes as before. The caller gives object
// keys in the order they are to appear and closes what it opened; answers nest a few levels
// deep, at most 64.
class TJsonSchreiber {
public:
    explicit TJsonSchreiber(std::string& Ziel, int Einzug = 0) : FZiel(Ziel), FEinzug(Einzug) {}

    TJsonSchreiber& ObjektBeginnen() { return Oeffnen('{'); }
    TJsonSchreiber& ObjektBeenden() { return Schliessen('}'); }
    TJsonSchreiber& ListeBeginnen() { return Oeffnen('['); }
    TJsonSchreiber& ListeBeenden() { return Schliessen(']'); }
    // The key of the next value in the open object.
    TJsonSchreiber& Schluessel(std::string_view Name);

    TJsonSchreiber& Zahl(std::int64_t Wert);
    TJsonSchreiber& Wahrheitswert(bool Wert);
    TJsonSchreiber& Null();
    // Escaped as nlohmann does (\", \\, \b, \f, \n, \r, \t, other control characters as \u00xx);
    // every ill-formed UTF-8 sequence becomes U+FFFD, so that the text stays valid UTF-8.
    TJsonSchreiber& Text(std::string_view Wert);
    TJsonSchreiber& Text(std::u16string_view Wert);

private:
    TJsonSchreiber& Oeffnen(char Klammer);
    TJsonSchreiber& Schliessen(char Klammer);
    // The separator and line break before a value, unless it follows its key.
    void WertBeginnen();
    void Zeilenumbruch();
    void Zitieren(std::string_view Wert);

    std::string& FZiel;
    int FEinzug;
    int FTiefe = 0;
    std::uint64_t FMitEintrag = 0; // bit n: the value open at depth n + 1 has an entry
    bool FNachSchluessel = false;
};

} // namespace RSJson
