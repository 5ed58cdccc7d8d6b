// The window's command line: --tabelle DATEI, German messages for everything else.
#include "ui/Befehlszeile.h"

#include <gtest/gtest.h>

namespace RSFenster {
namespace {

// One call and its expected outcome. An empty Fehler means that the arguments were accepted; in
// the cases with an error, Tabellendatei is expected to stay empty.
struct TAufruffall {
    QStringList Argumente; // after the program's name
    QString Tabellendatei;
    QString Fehler;
};

class BefehlszeileTest : public testing::TestWithParam<TAufruffall> {};

TEST_P(BefehlszeileTest, TabellendateiOderFehler) {
    const TAufruffall& Fall = GetParam();
    // The reader expects the program's name as the first argument, so it is put in front here and
    // the cases can leave it out.
    const TBefehlszeile Aufruf =
        BefehlszeileLesen(QStringList{QStringLiteral("tessaro")} + Fall.Argumente);
    EXPECT_EQ(Aufruf.Tabellendatei, Fall.Tabellendatei);
    EXPECT_EQ(Aufruf.Fehler, Fall.Fehler);
}

// Both spellings, with a space and with an equals sign, must give the same kind of result. Whether
// the file exists plays no part in Fehler.
INSTANTIATE_TEST_SUITE_P(
    Aufrufe, BefehlszeileTest,
    testing::Values(TAufruffall{{}, {}, {}},
                    TAufruffall{{"--tabelle", "/opt/tabelle.cds"}, "/opt/tabelle.cds", {}},
                    TAufruffall{{"--tabelle=neu.cds"}, "neu.cds", {}},
                    TAufruffall{
                        {"--tabelle"}, {}, "--tabelle braucht den Namen einer Tabellendatei."},
                    TAufruffall{{"--tafel", "x.cds"}, {}, "Unbekannte Option „--tafel“."},
                    TAufruffall{{"-x"}, {}, "Unbekannte Option „-x“."},
                    TAufruffall{{"tabelle.cds"}, {}, "Überzählige Angabe „tabelle.cds“."}));

// A missing file is no error but a hint, since the window can fall back on the built-in table.
TEST(Befehlszeile, HinweisNurFuerEineFehlendeTabellendatei) {
    const QString Fehlt = QStringLiteral("/gibt/es/nicht.cds");
    EXPECT_EQ(
        BefehlszeileLesen({QStringLiteral("tessaro"), QStringLiteral("--tabelle"), Fehlt}).Hinweis,
        QStringLiteral("Tabellendatei „/gibt/es/nicht.cds“ nicht gefunden; das Fenster "
                       "zeigt die eingebaute Tabelle."));
    // The counter-checks: a table file that the build provides, and a call without the option,
    // must both leave the hint empty.
    const QStringList Vorhanden{QStringLiteral("tessaro"), QStringLiteral("--tabelle"),
                                QStringLiteral(TESSARO_TABELLENDATEI)};
    EXPECT_TRUE(BefehlszeileLesen(Vorhanden).Hinweis.isEmpty());
    EXPECT_TRUE(BefehlszeileLesen({QStringLiteral("tessaro")}).Hinweis.isEmpty());
}

} // namespace
} // namespace RSFenster
