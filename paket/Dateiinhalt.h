// A whole file's bytes, held for as long as the reading takes: the one way the programs read an
// input file, table files and CSV sources and result lists alike.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>
#include <string_view>

namespace RSPaket {

// A file that cannot be read; what() is the complete German message, naming the file.
class TDateifehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The largest table file the programs read.
inline constexpr std::size_t TabellendateiHoechstgroesse = std::size_t{64} << 20;

class TDateiinhalt {
public:
    // Throws TDateifehler when the file is a folder, cannot be opened or read, or is larger than
    // Hoechstgroesse bytes.
    TDateiinhalt(const std::filesystem::path& Datei, std::size_t Hoechstgroesse);
    [[nodiscard]] std::span<const std::uint8_t> Bytes() const { return {FBytes.get(), FGroesse}; }
    [[nodiscard]] std::string_view Text() const {
        return {reinterpret_cast<const char*>(FBytes.get()), FGroesse};
    }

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
