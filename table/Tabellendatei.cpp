/*
 * Reads the CSV sources one after the other into a single packet and turns it into the bytes of
 * the table file. The first fault in any source ends the whole run.
 */
#include "table/Tabellendatei.h"

#include "paket/Dateiinhalt.h"
#include "table/Fensterfolge.h"
#include "table/TabellenCsv.h"
#include "table/TabellenLayout.h"

namespace RSTabelle {

TTabellenquellen TabellenquellenLesen(std::span<const std::filesystem::path> Quellen) {
    TTabellenquellen Gelesen{LeeresTabellenPaket(), {}};
    for (const std::filesystem::path& Quelle : Quellen) {
        const RSPaket::TDateiinhalt Inhalt(Quelle, RSPaket::TabellendateiHoechstgroesse);
        try {
            const TKodierung Kodierung = TabellenCsvAnhaengen(Gelesen.Paket, Inhalt.Text());
            if (Kodierung != TKodierung::Utf8) {
                Gelesen.NichtUtf8.push_back({Quelle, Kodierung});
            }
        } catch (const TTabellenCsvFehler& Fehler) {
            // The reader knows only text, so the path is added here, as a new exception with a
            // reworded message.
            throw Fehler.InQuelle(Quelle.string());
        }
    }
    return Gelesen;
}

TTabellendatei TabellendateiBauen(std::span<const std::filesystem::path> Quellen,
                                  std::string_view Stand) {
    TTabellenquellen Gelesen = TabellenquellenLesen(Quellen);
    if (!Stand.empty()) {
        RSPaket::TabellenTextSetzen(Gelesen.Paket, "STAND", Stand);
    }
    // Must come before PaketSchreiben, which stores the rows in the order it finds them.
    ZeilenInFensterfolge(Gelesen.Paket);
    return {RSPaket::PaketSchreiben(Gelesen.Paket), std::move(Gelesen.NichtUtf8)};
}

} // namespace RSTabelle
