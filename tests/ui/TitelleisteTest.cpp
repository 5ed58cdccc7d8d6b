// What the title bar shows on X11: runs under Xvfb on the xcb platform (see CMakeLists.txt) with
// the application set up as the program sets it up, and reads the title that the window manager
// gets (_NET_WM_NAME) from the X server.
#include "Fenster.h"
#include "ui/Anwendung.h"

#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QWindow>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace RSFenster {
namespace {

xcb_atom_t Atom(xcb_connection_t* Verbindung, const char* Name) {
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> Antwort(
        xcb_intern_atom_reply(
            Verbindung,
            xcb_intern_atom(Verbindung, 0, static_cast<std::uint16_t>(std::strlen(Name)), Name),
            nullptr),
        &std::free);
    return Antwort ? Antwort->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The title as the window manager reads it, from the same connection on which Qt set it.
QString TitelFuerDenFenstermanager(const QWidget& Fenster) {
    auto* X11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (X11 == nullptr) {
        ADD_FAILURE() << "not on the xcb platform";
        return {};
    }
    xcb_connection_t* Verbindung = X11->connection();
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> Antwort(
        xcb_get_property_reply(Verbindung,
                               xcb_get_property(Verbindung, 0,
                                                static_cast<xcb_window_t>(Fenster.winId()),
                                                Atom(Verbindung, "_NET_WM_NAME"),
                                                Atom(Verbindung, "UTF8_STRING"), 0, 1024),
                               nullptr),
        &std::free);
    if (!Antwort) {
        return {};
    }
    return QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(Antwort.get())),
                             xcb_get_property_value_length(Antwort.get()));
}

// The Name entry of the desktop entry that menus and task bars show for the program.
QString NameImDesktopEintrag() {
    QFile Eintrag(QStringLiteral(TESSARO_DESKTOP_EINTRAG));
    EXPECT_TRUE(Eintrag.open(QIODevice::ReadOnly | QIODevice::Text));
    const QRegularExpressionMatch Treffer =
        QRegularExpression(QStringLiteral("^Name=(.*)$"), QRegularExpression::MultilineOption)
            .match(QString::fromUtf8(Eintrag.readAll()));
    return Treffer.captured(1);
}

class Titelleiste : public testing::Test {
protected:
    static void SetUpTestSuite() { AnwendungEinrichten(); }
};

TEST_F(Titelleiste, FenstertitelEinmalDahinterDerProgrammname) {
    TTessaroMainForm Fenster;
    Fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Fenster));
    EXPECT_EQ(Fenster.windowTitle(), QStringLiteral("Rettungssport Punkteberechnung"));
    EXPECT_EQ(TitelFuerDenFenstermanager(Fenster),
              QStringLiteral("Rettungssport Punkteberechnung — Tessaro"));
}

TEST_F(Titelleiste, ProgrammnameWieImDesktopEintrag) {
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), NameImDesktopEintrag());
}

// The table fails to load: the error box over the window carries the same title.
TEST_F(Titelleiste, FehlerboxWieDasFenster) {
    QTemporaryFile Kaputt;
    ASSERT_TRUE(Kaputt.open());
    Kaputt.write("kein Tabellenpaket");
    Kaputt.close();
    TTessaroMainForm Fenster(Kaputt.fileName());
    Fenster.show();
    QMessageBox* Box = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        Box = Fenster.findChild<QMessageBox*>();
        return Box != nullptr && Box->isVisible();
    }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Box));
    EXPECT_EQ(Box->windowTitle(), Fenster.windowTitle());
    EXPECT_EQ(TitelFuerDenFenstermanager(*Box),
              QStringLiteral("Rettungssport Punkteberechnung — Tessaro"));
}

} // namespace
} // namespace RSFenster
