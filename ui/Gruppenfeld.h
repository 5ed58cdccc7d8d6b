// A group box whose frame line runs through the middle of its caption, the caption at the left
// in a gap of the line, so that the controls placed below the caption sit well inside the frame.
// Its accelerator focuses its first control in the window's tab order, also when another of its
// controls had the focus last.
#pragma once

#include <QGroupBox>

namespace RSFenster {

class TGruppenfeld : public QGroupBox {
    Q_OBJECT

public:
    explicit TGruppenfeld(const QString& Titel, QWidget* Parent = nullptr);

    // Where the caption is drawn, and the frame's outer edges.
    [[nodiscard]] QRect Titelrechteck() const;
    [[nodiscard]] QRect Rahmenrechteck() const;

protected:
    bool event(QEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;

private:
    [[nodiscard]] QWidget* ErstesSteuerelement() const;
};

} // namespace RSFenster
