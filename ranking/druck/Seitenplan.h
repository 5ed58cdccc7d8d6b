// Where every part of a printed document lands: on which page and at which height. Plain
// geometry without drawing, so that the page rules can be checked on their own:
// - a section starts on a new page unless its heading, its table head and its first three rows
//   (all of them when it has fewer) fit below what the page already holds, the title included;
// - a table that runs over a page continues with its heading (marked as continued) and its head;
// - a title, or a section's heading with its table head, takes at most half a page, so that rows
//   have room: a longer title is shortened, a table with a taller head is not printed;
// - no row is taller than what a page holds below its section's heading and head (Zeilenraum);
//   a part taller than an empty page still gets a page of its own instead of none.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace RSDruck {

inline constexpr std::size_t MindestzeilenAmAnfang = 3;
inline constexpr double KopfanteilHoechstens = 0.5;

enum class TTeil { Titel, Ueberschrift, Fortsetzung, Kopf, Zeile };

struct TPlatzierterTeil {
    TTeil Teil = TTeil::Titel;
    std::size_t Abschnitt = 0; // for all but the title
    std::size_t Zeile = 0;     // for rows
    double Oben = 0;           // distance from the top of the page's text area
};

// Heights of one section's parts.
struct TAbschnittsmasse {
    double Ueberschrift = 0; // heading with its note and the space below
    double Fortsetzung = 0;  // the heading as repeated on a further page
    double Kopf = 0;
    std::vector<double> Zeilen;
};

struct TSeitenmasse {
    double Hoehe = 0;   // of the text area
    double Titel = 0;   // on the first page, with the space below; 0 for none
    double Abstand = 0; // between a section and the next on the same page
};

using TSeite = std::vector<TPlatzierterTeil>;

// The first section whose heading and table head take more than KopfanteilHoechstens of a page.
std::optional<std::size_t> AbschnittOhneZeilenraum(const TSeitenmasse& Seite,
                                                   const std::vector<TAbschnittsmasse>& Abschnitte);

// The height a row of the section may have.
double Zeilenraum(const TSeitenmasse& Seite, const TAbschnittsmasse& Abschnitt);

std::vector<TSeite> SeitenPlanen(const TSeitenmasse& Seite,
                                 const std::vector<TAbschnittsmasse>& Abschnitte);

} // namespace RSDruck
