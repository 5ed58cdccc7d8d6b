// The JSON writer prints what nlohmann's dump printed before it, byte for byte: rspunkte's
// output must not change. nlohmann is the oracle; each document is written through the writer
// by walking the same value.
#include "json/JsonSchreiber.h"

#include "paket/Textkodierung.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

namespace RSJsonTest {
namespace {

using TJson = nlohmann::ordered_json;

// Recurses through the value in its stored order; ordered_json keeps keys as inserted, so both
// outputs list them alike. Each key is written directly before its value. The default branch reads
// whatever remains as std::int64_t, so test documents may hold only whole numbers in that range.
void Schreiben(const TJson& Wert, RSJson::TJsonSchreiber& Json) {
    switch (Wert.type()) {
    case TJson::value_t::object:
        Json.ObjektBeginnen();
        for (const auto& [Schluessel, Eintrag] : Wert.items()) {
            Json.Schluessel(Schluessel);
            Schreiben(Eintrag, Json);
        }
        Json.ObjektBeenden();
        return;
    case TJson::value_t::array:
        Json.ListeBeginnen();
        for (const TJson& Eintrag : Wert) {
            Schreiben(Eintrag, Json);
        }
        Json.ListeBeenden();
        return;
    case TJson::value_t::string:
        Json.Text(Wert.get_ref<const std::string&>());
        return;
    case TJson::value_t::boolean:
        Json.Wahrheitswert(Wert.get<bool>());
        return;
    case TJson::value_t::null:
        Json.Null();
        return;
    default:
        Json.Zahl(Wert.get<std::int64_t>());
        return;
    }
}

// The writer appends to the string it is given, so the result is read from Text and not from the
// writer.
std::string Geschrieben(const TJson& Wert, int Einzug) {
    std::string Text;
    RSJson::TJsonSchreiber Json(Text, Einzug);
    Schreiben(Wert, Json);
    return Text;
}

// For nlohmann an indent of 0 still breaks lines and only -1 is compact, so the writer's 0 is
// mapped to -1. The false leaves non-ASCII characters unescaped, and the replace handler puts
// U+FFFD where the default would throw on malformed UTF-8.
std::string Erwartet(const TJson& Wert, int Einzug) {
    return Wert.dump(Einzug == 0 ? -1 : Einzug, ' ', false, TJson::error_handler_t::replace);
}

struct TFall {
    const char* Name;
    TJson Wert;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of TFall.
// It makes a failure show the case name instead of a dump of the struct.
void PrintTo(const TFall& Fall, std::ostream* Aus) {
    *Aus << Fall.Name;
}

class JsonSchreiberTest : public testing::TestWithParam<TFall> {};

// Runs each document compact and with two indent widths, since line breaks and empty containers
// are laid out differently in each.
TEST_P(JsonSchreiberTest, PrintsWhatNlohmannPrints) {
    for (const int Einzug : {0, 2, 4}) {
        EXPECT_EQ(Geschrieben(GetParam().Wert, Einzug), Erwartet(GetParam().Wert, Einzug))
            << "Einzug " << Einzug;
    }
}

// Builds all 32 control characters, then DEL, quote, backslash and slash. They are appended one by
// one because the first is NUL, which would end a plain string literal when converted to
// std::string.
std::string Steuerzeichen() {
    std::string Text;
    for (char Zeichen = 0; Zeichen < 0x20; ++Zeichen) {
        Text += Zeichen;
    }
    return Text + "\x7F\"\\/";
}

// The control characters serve as both key and value, so escaping is checked in both places. In
// the malformed texts, what follows a broken sequence must survive: after the cut-off \xE2\x82 the
// letter A and an escaped quote still appear.
INSTANTIATE_TEST_SUITE_P(
    Dokumente, JsonSchreiberTest,
    testing::Values(
        TFall{"Skalare", TJson::array({0, -1, 7, INT64_MIN, INT64_MAX, true, false, nullptr, ""})},
        TFall{"LeereBehaelter", TJson{{"a", TJson::array()},
                                      {"b", TJson::object()},
                                      {"c", TJson::array({TJson::object(), TJson::array(), 1})}}},
        TFall{"Verschachtelt",
              TJson{{"plaetze", TJson::array({TJson{{"platz", 1}, {"punkte", {100000, nullptr}}},
                                              TJson{{"platz", 2}, {"dq", {"x"}}}})},
                    {"leer", nullptr}}},
        TFall{"LeereWurzeln", TJson::array({TJson::array({TJson::array()})})},
        TFall{"Steuerzeichen", TJson{{Steuerzeichen(), Steuerzeichen()}}},
        TFall{"Utf8", TJson::array({"Müller", "€ 5", "\xF0\x9F\x98\x80", "\xEF\xBF\xBD",
                                    "\xF4\x8F\xBF\xBF", "\xED\x9F\xBF"})},
        // Bytes from a user's file: every maximal ill-formed start becomes one U+FFFD.
        TFall{"KaputtesUtf8",
              TJson::array({"a\xFF"
                            "b",
                            "\x80\xBF", "Halb\xC3", "\xC3(", "\xC0\x80", "\xC1\xBF", "\xE0\x80\x80",
                            "\xE0\xA0", "\xED\xA0\x80", "\xEF\xBF", "\xF0\x80\x80\x80",
                            "\xF0\x9F\x98", "\xF4\x90\x80\x80", "\xF5\x80\x80\x80",
                            "\xF8\x88\x80\x80\x80", "\xE2\x82\x41\x22", "\xF0\x9F\xC3\xBC"})}));

// The program's own texts: the same bytes as through the UTF-8 conversion that the table uses,
// a lone surrogate as U+FFFD.
class JsonSchreiberUtf16Test : public testing::TestWithParam<std::u16string> {};

// dump() is called here with its strict default, which throws on malformed UTF-8, so the
// conversion itself must already have replaced lone surrogates.
TEST_P(JsonSchreiberUtf16Test, WritesWhatTheUtf8ConversionGives) {
    std::string Geschrieben;
    RSJson::TJsonSchreiber(Geschrieben).Text(GetParam());
    EXPECT_EQ(Geschrieben, TJson(RSPaket::Utf16ZuUtf8(GetParam())).dump());
}

INSTANTIATE_TEST_SUITE_P(Texte, JsonSchreiberUtf16Test,
                         testing::Values(u"", u"RW2014 -E- AK 12 * 50m Hindernisschwimmen",
                                         u"Jörg \"Ü\" \\ \t\n\x01\x1f\x7f ß",
                                         u"\x80 \x7ff \x800 € \xFFFD \xFFFF", u"😀 \U0010FFFF",
                                         u"\xD800 x \xDC00 \xDBFF", u"\xDFFF\xD83D"));

} // namespace
} // namespace RSJsonTest
