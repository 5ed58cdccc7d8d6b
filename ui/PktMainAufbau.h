// The main window's controls without data or handlers: places and sizes in pixels, texts, fonts,
// images and tab order. The main window fills and wires them.
#pragma once

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace RSFenster {

class TBildFeld;
class TBildListe;
class TStrafpunkteEdit;

class TTessaroMainFormAufbau : public QWidget {
    Q_OBJECT

protected:
    explicit TTessaroMainFormAufbau(QWidget* Parent = nullptr);

    // The program icon, the application title and "Version " with the given version text.
    void InfoseiteFuellen(const QString& Versionstext);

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

private:
    // Layout, one page at a time.
    void BerechnungsseiteAufbauen();
    void EingabenAufbauen();
    void ErgebnisseAufbauen();
    void RettungssportseiteAufbauen();
    void InfoseiteAufbauen();
    void KnoepfeAufbauen();
};

} // namespace RSFenster
