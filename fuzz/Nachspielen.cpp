// Feeds every file in the folders given to a fuzz target without libFuzzer, so that the normal
// test run replays the seed corpus and each kept finding. A target aborts on a broken rule.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Daten, std::size_t Groesse);

int main(int Anzahl, char** Argumente) {
    std::size_t Eingaben = 0;
    for (int I = 1; I < Anzahl; ++I) {
        for (const auto& Eintrag : std::filesystem::directory_iterator(Argumente[I])) {
            std::ifstream Strom(Eintrag.path(), std::ios::binary);
            const std::vector<char> Inhalt{std::istreambuf_iterator<char>(Strom),
                                           std::istreambuf_iterator<char>()};
            std::cout << Eintrag.path().filename().string() << '\n';
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(Inhalt.data()),
                                   Inhalt.size());
            ++Eingaben;
        }
    }
    // A run over no input at all would pass without checking anything.
    return Eingaben > 0 ? 0 : 1;
}
