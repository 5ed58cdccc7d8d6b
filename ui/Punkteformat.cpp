#include "ui/Punkteformat.h"

// Built from the whole hundredths so that no binary fraction can shift the last digit.
QString PunkteText(std::int32_t Hundertstel, const QLocale& Locale) {
    QLocale MitGruppen = Locale;
    MitGruppen.setNumberOptions(Locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    const std::int64_t Betrag = Hundertstel < 0 ? -std::int64_t{Hundertstel} : Hundertstel;
    const std::int64_t Nachkomma = Betrag % 100;
    QString Text = Hundertstel < 0 ? MitGruppen.negativeSign() : QString();
    Text += MitGruppen.toString(static_cast<qint64>(Betrag / 100));
    Text += MitGruppen.decimalPoint();
    Text += MitGruppen.toString(static_cast<qint64>(Nachkomma / 10));
    Text += MitGruppen.toString(static_cast<qint64>(Nachkomma % 10));
    return Text;
}
