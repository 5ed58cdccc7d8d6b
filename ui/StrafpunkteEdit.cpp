/*
 * Takes the penalty points from what the user types and keeps the text itself as the one state, so
 * the number is parsed anew whenever it is asked for. Keys and pasted text are filtered by
 * character, while the range is left to stepping and to the loss of focus. Until then Value can
 * return a number outside the bounds, and callers must allow for that.
 */
#include "ui/StrafpunkteEdit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <algorithm>

namespace RSFenster {

namespace {

bool IstZiffer(QChar Zeichen) {
    return Zeichen >= QLatin1Char('0') && Zeichen <= QLatin1Char('9');
}

bool IstErlaubt(QChar Zeichen) {
    return IstZiffer(Zeichen) || Zeichen == QLatin1Char('+') || Zeichen == QLatin1Char('-') ||
           QLocale().decimalPoint() == Zeichen;
}

int Begrenzt(qint64 Wert) {
    return static_cast<int>(
        std::clamp<qint64>(Wert, TStrafpunkteEdit::MinValue, TStrafpunkteEdit::MaxValue));
}

} // namespace

// Checking the digits first keeps out what toInt would let pass, such as blanks around the number.
// "+5" gives 5 and "-50" gives -50, unclamped; an empty text, a lone sign or "1,5" gives -6.
int StrafpunkteWert(const QString& Text) {
    const qsizetype Anfang =
        Text.startsWith(QLatin1Char('+')) || Text.startsWith(QLatin1Char('-')) ? 1 : 0;
    const QString Ziffern = Text.mid(Anfang);
    if (Ziffern.isEmpty() || !std::all_of(Ziffern.begin(), Ziffern.end(), IstZiffer)) {
        return TStrafpunkteEdit::MinValue;
    }
    bool Gelesen = false;
    const int Wert = Text.toInt(&Gelesen);
    return Gelesen ? Wert : TStrafpunkteEdit::MinValue;
}

TStrafpunkteEdit::TStrafpunkteEdit(QWidget* Parent) : QAbstractSpinBox(Parent) {
    lineEdit()->setMaxLength(MaxLength);
    SetText(QStringLiteral("0"));
    // Connected after the first text is set, so building the field emits no Change.
    connect(lineEdit(), &QLineEdit::textChanged, this, &TStrafpunkteEdit::Change);
}

QString TStrafpunkteEdit::Text() const {
    return lineEdit()->text();
}

void TStrafpunkteEdit::SetText(const QString& Text) {
    lineEdit()->setText(Text);
}

int TStrafpunkteEdit::Value() const {
    return StrafpunkteWert(Text());
}

void TStrafpunkteEdit::stepBy(int Steps) {
    // Added in 64 bits so that a large step can't overflow before clamping: 9998 plus 10 gives
    // 9999.
    SetText(QString::number(Begrenzt(qint64{Value()} + Steps)));
}

// Both directions stay open at the bounds: a step from a value out of range still has to write
// the nearest bound.
QAbstractSpinBox::StepEnabled TStrafpunkteEdit::stepEnabled() const {
    if (isReadOnly()) {
        return StepNone;
    }
    return StepUpEnabled | StepDownEnabled;
}

QValidator::State TStrafpunkteEdit::validate(QString& Input, int& /*Pos*/) const {
    const bool Zulaessig =
        Input.size() <= MaxLength && std::all_of(Input.begin(), Input.end(), IstErlaubt);
    return Zulaessig ? QValidator::Acceptable : QValidator::Invalid;
}

void TStrafpunkteEdit::keyPressEvent(QKeyEvent* Event) {
    const QString Zeichen = Event->text();
    // Backspace, Enter and shortcuts carry no printable text and must reach the base class.
    const bool Steuerzeichen = Zeichen.isEmpty() || !Zeichen.front().isPrint();
    if (!Steuerzeichen && !std::all_of(Zeichen.begin(), Zeichen.end(), IstErlaubt)) {
        QApplication::beep();
        Event->accept();
        return;
    }
    QAbstractSpinBox::keyPressEvent(Event);
}

void TStrafpunkteEdit::focusOutEvent(QFocusEvent* Event) {
    QAbstractSpinBox::focusOutEvent(Event);
    const int Wert = Value();
    if (Wert != Begrenzt(Wert)) {
        SetText(QString::number(Begrenzt(Wert)));
    }
}

} // namespace RSFenster
