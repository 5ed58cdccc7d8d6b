// The program's one window: discipline chooser, time and penalty inputs, results, the rules and
// the about page.
#pragma once

#include "scoring/RSDisziplinen.h"

#include <QString>
#include <QWidget>
#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class TBildFeld;
class TBildListe;
class TStrafpunkteEdit;

class TTessaroMainForm : public QWidget {
    Q_OBJECT

public:
    explicit TTessaroMainForm(QWidget* Parent = nullptr);
    ~TTessaroMainForm() override;
    TTessaroMainForm(const TTessaroMainForm&) = delete;
    TTessaroMainForm& operator=(const TTessaroMainForm&) = delete;

protected:
    // Hands the file to the desktop's default application.
    virtual void DokumentOeffnen(const QString& Dateiname);

private:
    void FormCreate();
    void FormDestroy();
    void DisziplinenLaden();
    void ChooserFuellen();
    void ErgebnisAnzeigen();
    void VersionErmitteln();
    void LadefehlerZeigen(const QString& Meldung);

    void DisziplinenAuswahlChange();
    void ZeitEditChange();
    void StrafpunkteEditChange();
    void InfosBtnClick();
    void CloseBtnClick();

    // Layout, one page at a time.
    void FensterAufbauen();
    void BerechnungsseiteAufbauen();
    void EingabenAufbauen();
    void ErgebnisseAufbauen();
    void RettungssportseiteAufbauen();
    void InfoseiteAufbauen();
    void KnoepfeAufbauen();
    void SignaleVerbinden();

    std::unique_ptr<RSDisziplinen::TDisziplinenListe> FDisziplinenListe;
    QString FFileVersion;

    TBildListe* ImageList1 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheet2 = nullptr;
    QWidget* TabSheet3 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* InfosBtn = nullptr;

    QGroupBox* GroupBox1 = nullptr;
    QComboBox* DisziplinenAuswahl = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    TBildFeld* Image1 = nullptr;
    QLabel* ZeitLabel = nullptr;
    QLineEdit* ZeitEdit = nullptr;
    TBildFeld* Image2 = nullptr;
    QLabel* Label3 = nullptr;
    TStrafpunkteEdit* StrafpunkteEdit = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* PunkteWLabel = nullptr;
    QLabel* PunkteMLabel = nullptr;
    QLabel* StrafPunkteLabel = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* V1WLabel = nullptr;
    QLabel* V1MLabel = nullptr;
    QLabel* V1InfoLabel = nullptr;
    QLabel* T1WLabel = nullptr;
    QLabel* T1MLabel = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* FormelLabel = nullptr;
    QLabel* AKLabel = nullptr;

    QLabel* Label5 = nullptr;
    QPlainTextEdit* RSInfoText = nullptr;

    TBildFeld* ProgramIcon = nullptr;
    QLabel* ProgramNameLabel = nullptr;
    QLabel* VersionLabel = nullptr;
    QPlainTextEdit* ProgInfoText = nullptr;
    QLabel* Label1 = nullptr;
};
