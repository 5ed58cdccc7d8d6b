/*
 * Writes the ranked list as one CSV text: byte order mark, the blocks, then the rows not ranked.
 * Each block's cells come from BlockTabelle with CsvZahl as formatter, and every line is put
 * together by Zeile, which alone places separators and line ends.
 */
#include "paket/Zeichen.h"
#include "ranking/RanglisteAusgabe.h"
#include "ranking/Textausgabe.h"
#include "table/CsvFeld.h"

namespace RSRangliste {

namespace {

constexpr char Trenner = ';';

std::string Zeile(const std::vector<std::string>& Felder) {
    std::string Text;
    for (std::size_t Index = 0; Index < Felder.size(); ++Index) {
        if (Index > 0) {
            Text += Trenner;
        }
        // Names and disciplines come from the list that was read, so no field is appended raw,
        // titles and heads included.
        Text += RSTabelle::CsvFeldOhneFormel(Felder[Index], Trenner);
    }
    return Text + '\n';
}

// Has the signature of TZahltext, so it can be passed to BlockTabelle: 123456 becomes "1234,56".
std::string CsvZahl(std::int32_t Hundertstel) {
    return DezimalText(Hundertstel, ',');
}

std::string Block(const TWertungsblock& Block) {
    const TBlocktabelle Tabelle = BlockTabelle(Block, CsvZahl);
    std::string Text = Zeile({Blocktitel(Block)}) + Zeile(Tabelle.Kopf);
    for (const std::vector<std::string>& Felder : Tabelle.Zeilen) {
        Text += Zeile(Felder);
    }
    return Text;
}

std::string NichtGewertet(const std::vector<TNichtGewertet>& Zeilen) {
    std::string Text = Zeile({"Nicht gewertet"});
    Text += Zeile({"Zeile", "Name", "Disziplin", "Grund"});
    for (const TNichtGewertet& Eintrag : Zeilen) {
        Text +=
            Zeile({std::to_string(Eintrag.Zeile), Eintrag.Name, Eintrag.Disziplin, Eintrag.Grund});
    }
    return Text;
}

} // namespace

std::string RanglisteCsv(const TRangliste& Rangliste) {
    std::string Text(RSPaket::Utf8Bom);
    // Empty until a block has been written, then a line break, so blank lines stand only between
    // parts. Without blocks the rows not ranked follow the byte order mark directly.
    std::string_view Zwischen;
    for (const TWertungsblock& Wertungsblock : Rangliste.Bloecke) {
        Text += Zwischen;
        Text += Block(Wertungsblock);
        Zwischen = "\n";
    }
    if (!Rangliste.NichtGewertet.empty()) {
        Text += Zwischen;
        Text += NichtGewertet(Rangliste.NichtGewertet);
    }
    return Text;
}

} // namespace RSRangliste
