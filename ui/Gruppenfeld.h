// A group box whose accelerator focuses its first control in the window's tab order, also when
// another of its controls had the focus last.
#pragma once

#include <QGroupBox>

class TGruppenfeld : public QGroupBox {
    Q_OBJECT

public:
    explicit TGruppenfeld(const QString& Titel, QWidget* Parent = nullptr);

protected:
    bool event(QEvent* Event) override;

private:
    [[nodiscard]] QWidget* ErstesSteuerelement() const;
};
