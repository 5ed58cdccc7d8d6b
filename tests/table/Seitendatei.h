// Test fixture: a temporary folder holding the program path, and side-file packets in the table
// layout that tests change column by column before writing them.
#pragma once

#include "paket/Paket.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace TabellenTest {

// Rows numbered i = 1, 2, …: ID i, SORTNR i, AK "AK 12", NAME "Rückenlage i", KATEGORIE "RW",
// JAHR 2030, METHODE 1, the method-1 formula, OPTIONEN 0, VARWn = 100·n + i, VARMn = 1000·n + i.
RSPaket::TPaket BeispielPaket(int Zeilen);

void SpalteEntfernen(RSPaket::TPaket& Paket, std::string_view Name);
void SpalteUmbenennen(RSPaket::TPaket& Paket, std::string_view Name, std::string NeuerName);
// Inserts a text column at Position with the same text in every row.
void TextspalteEinfuegen(RSPaket::TPaket& Paket, std::size_t Position, std::string_view Name,
                         const std::string& Text);
void WertSetzen(RSPaket::TPaket& Paket, std::size_t Zeile, std::string_view Spalte,
                RSPaket::TWert Wert);

class TOrdnerTest : public ::testing::Test {
protected:
    TOrdnerTest();
    ~TOrdnerTest() override;
    TOrdnerTest(const TOrdnerTest&) = delete;
    TOrdnerTest& operator=(const TOrdnerTest&) = delete;
    TOrdnerTest(TOrdnerTest&&) = delete;
    TOrdnerTest& operator=(TOrdnerTest&&) = delete;

    // The running program "tessaro.exe" in the folder; its side file is "tessaro.cds".
    std::filesystem::path Programm() const;
    std::filesystem::path Seitendatei() const;
    void DateiSchreiben(const std::filesystem::path& Datei, std::string_view Inhalt) const;
    void PaketSchreiben(const std::filesystem::path& Datei, const RSPaket::TPaket& Paket) const;

    std::filesystem::path Ordner;
};

} // namespace TabellenTest
