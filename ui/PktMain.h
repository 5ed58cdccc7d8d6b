// The program's one window: discipline chooser, time and penalty inputs, results, the rules and
// the about page.
#pragma once

#include "scoring/RSDisziplinen.h"
#include "ui/PktMainAufbau.h"

#include <QString>
#include <memory>

namespace RSFenster {

class TDisziplinenModell;

class TTessaroMainForm : public TTessaroMainFormAufbau {
    Q_OBJECT

public:
    // Tabellendatei: the table file to read instead of the side file beside the program.
    explicit TTessaroMainForm(QString Tabellendatei = QString(), QWidget* Parent = nullptr);
    ~TTessaroMainForm() override;
    TTessaroMainForm(const TTessaroMainForm&) = delete;
    TTessaroMainForm& operator=(const TTessaroMainForm&) = delete;

protected:
    // Hands the file to the desktop's default application.
    virtual void DokumentOeffnen(const QString& Dateiname);
    void showEvent(QShowEvent* Event) override;
    bool eventFilter(QObject* Objekt, QEvent* Ereignis) override;

private:
    void FormCreate();
    void FormDestroy();
    bool TabelleLaden();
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

    void SignaleVerbinden();

    std::unique_ptr<RSBerechnung::TDisziplinenListe> FDisziplinenListe;
    std::unique_ptr<TDisziplinenModell> FAuswahlModell; // the chooser's items; reads the list
    QString FTabellendatei;
    QString FFileVersion;
    QString FLadefehler; // shown once the window is on screen
};

} // namespace RSFenster
