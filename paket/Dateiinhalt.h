// A table file's bytes for the reader, held for as long as the reading takes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

namespace RSPaket {

class TDateiinhalt {
public:
    // Throws TPaketFehler when the file cannot be opened or read, or is larger than 64 MiB.
    explicit TDateiinhalt(const std::filesystem::path& Datei);
    [[nodiscard]] std::span<const std::uint8_t> Bytes() const { return {FBytes.get(), FGroesse}; }

private:
    // Unmaps a mapped file, frees a read one.
    struct TFreigabe {
        bool Abgebildet = false;
        std::size_t Groesse = 0;
        void operator()(const std::uint8_t* Bytes) const;
    };

    using TBytes = std::unique_ptr<const std::uint8_t[], TFreigabe>;
    static TBytes Laden(const std::filesystem::path& Datei, std::size_t Groesse);

    std::size_t FGroesse;
    TBytes FBytes;
};

} // namespace RSPaket
