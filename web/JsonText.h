// JSON text of an answer, written straight into a string. nlohmann's dump writes character by
// character through a virtual call, which made up a third of a points call in WebAssembly.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace RSWeb {

// Appends Wert as compact JSON to Ziel. Texts must be valid UTF-8 (the answers quote input only
// after it has been through the UTF-8 conversion, which replaces anything broken).
void JsonAnhaengen(const nlohmann::json& Wert, std::string& Ziel);

} // namespace RSWeb
