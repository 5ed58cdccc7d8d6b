// What the PDF writer hands back: the PDF, and where it shows a text of the document other than
// the document has it. The front end words the warnings, quoting the texts as its messages do.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace RSDruck {

struct TDruckwarnung {
    enum class TArt {
        Gekuerzt,     // taller than its room on the page: its last line ends in "…"
        ZeichenFehlen // characters the font lacks: the PDF shows an empty box for each
    };
    TArt Art = TArt::Gekuerzt;
    std::optional<std::size_t> Abschnitt; // none: the title
    std::optional<std::size_t> Zeile;     // a row of the section's table; none: heading or head
    std::string Text;                     // the text concerned, as the document has it
    std::u32string Zeichen;               // ZeichenFehlen: the characters lacking, each once
    std::size_t WeitereStellen = 0;       // ZeichenFehlen: further texts that lack some
};

struct TPdf {
    std::string Bytes;
    std::vector<TDruckwarnung> Warnungen;
};

} // namespace RSDruck
