#include "ui/PktMain.h"

#include "scoring/Ergebnis.h"
#include "scoring/RSBerechnung.h"
#include "table/DisziplinenLaden.h"
#include "ui/Beschriftung.h"
#include "ui/Bilder.h"
#include "ui/DisziplinenModell.h"
#include "ui/InfoDokument.h"
#include "ui/Punkteformat.h"
#include "ui/StrafpunkteEdit.h"
#include "ui/Texte.h"
#include "ui/Version.h"
#include "ui/WarteCursor.h"
#include "ui/Zeitfeld.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>
#include <QWindow>
#include <exception>
#include <filesystem>
#include <utility>

namespace RSFenster {

namespace {

QString AlsQString(std::u16string_view Text) {
    return QStringView(Text.data(), static_cast<qsizetype>(Text.size())).toString();
}

} // namespace

TTessaroMainForm::TTessaroMainForm(QString Tabellendatei, QWidget* Parent)
    : TTessaroMainFormAufbau(Parent), FTabellendatei(std::move(Tabellendatei)) {
    SignaleVerbinden();
    FormCreate();
}

TTessaroMainForm::~TTessaroMainForm() {
    FormDestroy();
}

void TTessaroMainForm::FormCreate() {
    FDisziplinenListe = std::make_unique<RSBerechnung::TDisziplinenListe>();
    if (TabelleLaden()) {
        FDisziplinenListe->Sort(RSBerechnung::DisziplinenVergleich);
        ChooserFuellen();
        DisziplinenAuswahl->setCurrentIndex(FDisziplinenListe->Count() > 0 ? 0 : -1);
        ErgebnisAnzeigen();
    }
    VersionErmitteln();
    InfoseiteFuellen(FFileVersion);
}

// Without a table the window opens with an empty chooser and without results, the penalty note
// included; the error is shown once the window is on screen.
bool TTessaroMainForm::TabelleLaden() {
    try {
        DisziplinenLaden();
        return true;
    } catch (const std::exception& Fehler) {
        FLadefehler = QString::fromUtf8(Fehler.what());
        StrafPunkteLabel->hide();
        return false;
    }
}

// The chooser's model goes first: it reads the list.
void TTessaroMainForm::FormDestroy() {
    FAuswahlModell.reset();
    FDisziplinenListe.reset();
}

void TTessaroMainForm::DisziplinenLaden() {
    const TWarteCursor Warten;
    // The platform gives the executable's real path, links resolved.
    const QByteArray Programmpfad = QFile::encodeName(QCoreApplication::applicationFilePath());
    RSTabelle::DisziplinenLaden(
        *FDisziplinenListe, std::filesystem::path(QFile::encodeName(FTabellendatei).toStdString()),
        std::filesystem::path(Programmpfad.toStdString()));
}

// A load error opens over the window only once the window has its place on screen, which a
// window manager gives it after showing: the first time it is exposed.
void TTessaroMainForm::showEvent(QShowEvent* Event) {
    TTessaroMainFormAufbau::showEvent(Event);
    if (!FLadefehler.isEmpty()) {
        windowHandle()->installEventFilter(this);
    }
}

bool TTessaroMainForm::eventFilter(QObject* Objekt, QEvent* Ereignis) {
    if (Objekt == windowHandle() && Ereignis->type() == QEvent::Expose &&
        windowHandle()->isExposed()) {
        windowHandle()->removeEventFilter(this);
        // Queued, so that the window is painted before the box.
        QMetaObject::invokeMethod(
            this, [this, Meldung = std::exchange(FLadefehler, {})] { LadefehlerZeigen(Meldung); },
            Qt::QueuedConnection);
    }
    return TTessaroMainFormAufbau::eventFilter(Objekt, Ereignis);
}

// Without blocking: the window keeps running behind the box. Its caption is the window's, so that
// the title bar reads the same on both.
void TTessaroMainForm::LadefehlerZeigen(const QString& Meldung) {
    auto* Box =
        new QMessageBox(QMessageBox::Critical, FensterTitel(), Meldung, QMessageBox::Ok, this);
    Box->setAttribute(Qt::WA_DeleteOnClose);
    Box->setWindowModality(Qt::ApplicationModal);
    Box->show();
}

// The chooser's items come from the list itself, not from one item object per record: the
// previous items go with the model they stood in.
void TTessaroMainForm::ChooserFuellen() {
    FAuswahlModell = std::make_unique<TDisziplinenModell>(*FDisziplinenListe,
                                                          ImageList1->Bild(ListenBild::Person),
                                                          ImageList1->Bild(ListenBild::Personen));
    DisziplinenAuswahl->setModel(FAuswahlModell.get());
}

void TTessaroMainForm::ErgebnisAnzeigen() {
    const int Index = DisziplinenAuswahl->currentIndex();
    if (Index < 0) {
        return;
    }
    const std::int32_t Zeit = RSBerechnung::StrToZeitHun(ZeitEdit->displayText().toStdU16String());
    const std::int32_t Strafpunkte =
        StrafpunkteEdit->Text().isEmpty() ? 0 : StrafpunkteEdit->Value();
    const RSBerechnung::TErgebnis Ergebnis =
        RSBerechnung::ErgebnisBerechnen(FDisziplinenListe->Items(Index), Zeit, Strafpunkte);

    TextSetzen(PunkteWLabel, PunkteText(Ergebnis.PunkteW));
    TextSetzen(PunkteMLabel, PunkteText(Ergebnis.PunkteM));
    TextSetzen(FormelLabel, AlsQString(Ergebnis.Formel));
    TextSetzen(V1WLabel, PunkteText(Ergebnis.V1W));
    TextSetzen(V1MLabel, PunkteText(Ergebnis.V1M));
    TextSetzen(T1WLabel, AlsQString(Ergebnis.ZeitV1W));
    TextSetzen(T1MLabel, AlsQString(Ergebnis.ZeitV1M));
    TextSetzen(V1InfoLabel, AlsQString(Ergebnis.V1Bedeutung));
    TextSetzen(AKLabel, AlsQString(Ergebnis.Altersklasse));
    TextSetzen(StrafPunkteLabel, AlsQString(Ergebnis.StrafpunkteHinweis));
    StrafPunkteLabel->setVisible(!Ergebnis.StrafpunkteHinweis.empty());
}

void TTessaroMainForm::VersionErmitteln() {
    FFileVersion = DateiVersionText();
}

void TTessaroMainForm::DisziplinenAuswahlChange() {
    ErgebnisAnzeigen();
}

// Writing the repaired text back raises this handler once more; that pass finds no blank.
void TTessaroMainForm::ZeitEditChange() {
    const QString Repariert = LeerstellenGefuellt(ZeitEdit->displayText());
    if (Repariert != ZeitEdit->displayText()) {
        const int Stelle = ZeitEdit->cursorPosition();
        ZeitEdit->setText(Repariert);
        ZeitEdit->setCursorPosition(Stelle);
    }
    ErgebnisAnzeigen();
}

void TTessaroMainForm::StrafpunkteEditChange() {
    ErgebnisAnzeigen();
}

void TTessaroMainForm::InfosBtnClick() {
    const QString Dokument = InfoDokumentSuchen(QCoreApplication::applicationFilePath());
    if (!Dokument.isEmpty()) {
        DokumentOeffnen(Dokument);
    }
}

void TTessaroMainForm::DokumentOeffnen(const QString& Dateiname) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(Dateiname));
}

void TTessaroMainForm::CloseBtnClick() {
    close();
}

void TTessaroMainForm::SignaleVerbinden() {
    connect(DisziplinenAuswahl, &QComboBox::activated, this,
            &TTessaroMainForm::DisziplinenAuswahlChange);
    connect(ZeitEdit, &QLineEdit::textChanged, this, &TTessaroMainForm::ZeitEditChange);
    connect(StrafpunkteEdit, &TStrafpunkteEdit::Change, this,
            &TTessaroMainForm::StrafpunkteEditChange);
    connect(InfosBtn, &QPushButton::clicked, this, &TTessaroMainForm::InfosBtnClick);
    connect(Button1, &QPushButton::clicked, this, &TTessaroMainForm::CloseBtnClick);
}

} // namespace RSFenster

// The window's meta object is compiled here rather than with the other controls', so that a
// program that uses only the controls links neither the table nor the scoring.
#include "moc_PktMain.cpp" // NOLINT(bugprone-suspicious-include)
