// The built-in discipline table packet, generated at build time from the table source.
#pragma once

#include <cstdint>
#include <span>

namespace RSTabelle {

std::span<const std::uint8_t> EingebautesPaket();

} // namespace RSTabelle
