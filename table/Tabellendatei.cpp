#include "table/Tabellendatei.h"

#include "paket/Dateiinhalt.h"
#include "table/Fensterfolge.h"
#include "table/TabellenCsv.h"
#include "table/TabellenLayout.h"

namespace RSTabelle {

RSPaket::TPaket TabellenquellenLesen(std::span<const std::filesystem::path> Quellen) {
    RSPaket::TPaket Paket = LeeresTabellenPaket();
    for (const std::filesystem::path& Quelle : Quellen) {
        const RSPaket::TDateiinhalt Inhalt(Quelle, RSPaket::TabellendateiHoechstgroesse);
        try {
            TabellenCsvAnhaengen(Paket, Inhalt.Text());
        } catch (const TTabellenCsvFehler& Fehler) {
            throw Fehler.InQuelle(Quelle.string());
        }
    }
    return Paket;
}

std::vector<std::uint8_t> TabellendateiBauen(std::span<const std::filesystem::path> Quellen,
                                             std::string_view Stand) {
    RSPaket::TPaket Paket = TabellenquellenLesen(Quellen);
    if (!Stand.empty()) {
        RSPaket::TabellenTextSetzen(Paket, "STAND", Stand);
    }
    ZeilenInFensterfolge(Paket);
    return RSPaket::PaketSchreiben(Paket);
}

} // namespace RSTabelle
