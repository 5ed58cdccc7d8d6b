// Finds the information document beside the executable: "RSInfos.PDF" in its folder, else the
// executable's path with the extension ".PDF".
#pragma once

#include <QString>

namespace RSFenster {

// The document's path, or an empty text when neither name names a file.
QString InfoDokumentSuchen(const QString& Programmpfad);

} // namespace RSFenster
