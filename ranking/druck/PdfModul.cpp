// The PDF writer as a module of its own: rspunkte loads it with dlopen only when it prints.
#include "ranking/druck/PdfModul.h"

#include "ranking/druck/PdfDruck.h"

namespace {

constexpr RSDruck::TPdfModul Modul{RSDruck::PdfSchnittstelle, RSDruck::PdfErzeugen};

} // namespace

extern "C" __attribute__((visibility("default"))) const RSDruck::TPdfModul* TessaroPdfModul() {
    return &Modul;
}
