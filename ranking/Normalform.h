// Unicode normalisation, which needs the Unicode character data: native builds take it from
// utf8proc (NormalformUtf8proc.cpp), the web module from the browser (web/Normalform.cpp), so that
// both compare names alike.
#pragma once

#include <string>
#include <string_view>

namespace RSRangliste {

// UTF-8 in normal form C (composed), as NFD or mixed input is made equal to it; invalid UTF-8
// stays as it is.
std::string NormalformC(std::string_view Utf8);

// The same in lower case, by Unicode's simple case mapping of each character.
std::string KleinNormalformC(std::string_view Utf8);

} // namespace RSRangliste
