// Unicode normal form C and simple lower case from the tables generated out of utf8proc
// (Unicodedaten.h): the answers of NormalformUtf8proc.cpp for a build that has no utf8proc, the
// web module.
#pragma once

#include <string>
#include <string_view>

namespace RSRangliste {

// As NormalformC (Klein false) and KleinNormalformC (Klein true) of Normalform.h: each code point
// mapped to lower case first where asked, then decomposed, put in canonical order and composed;
// invalid UTF-8 stays as it is.
std::string NormalformAusTabellen(std::string_view Utf8, bool Klein);

} // namespace RSRangliste
