// A picture control: paints its icon over the whole box with a transparent background, at the
// pixel ratio of the screen it is on.
#pragma once

#include <QIcon>
#include <QWidget>

namespace RSFenster {

class TBildFeld : public QWidget {
    Q_OBJECT

public:
    explicit TBildFeld(QWidget* Parent = nullptr);
    [[nodiscard]] const QIcon& Bild() const { return FBild; }
    void SetBild(const QIcon& Bild);

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    QIcon FBild;
};

} // namespace RSFenster
