// The penalty points field: whole numbers from -6 to 9999 with up/down buttons. Its value is
// read from the text as typed and is only brought into range when the field loses the focus.
#pragma once

#include <QAbstractSpinBox>

namespace RSFenster {

// The whole number that the text spells, with an optional leading sign; -6 for any other text.
int StrafpunkteWert(const QString& Text);

class TStrafpunkteEdit : public QAbstractSpinBox {
    Q_OBJECT

public:
    static constexpr int MinValue = -6;
    static constexpr int MaxValue = 9999;
    static constexpr int MaxLength = 4;

    explicit TStrafpunkteEdit(QWidget* Parent = nullptr);

    [[nodiscard]] QString Text() const;
    void SetText(const QString& Text);
    [[nodiscard]] int Value() const;
    void stepBy(int Steps) override;

signals:
    void Change();

protected:
    [[nodiscard]] StepEnabled stepEnabled() const override;
    QValidator::State validate(QString& Input, int& Pos) const override;
    void keyPressEvent(QKeyEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;
};

} // namespace RSFenster
