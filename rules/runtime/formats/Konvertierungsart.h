#pragma once

#include <cstdint>
#include <string_view>

namespace ombrelrules_45_0 {

/// What happens to a value on its way from one field to another.
enum class Konvertierungsart : std::uint32_t {
    RUNDEN = 0,
    AUFRUNDEN = 1,
    ABRUNDEN = 2,
    TRUNCATE = 3,
    VORZEICHEN_WECHSEL = 4,
    AUFRUNDEN_UND_VORZEICHEN_WECHSEL = 5,
    ABRUNDEN_UND_VORZEICHEN_WECHSEL = 6,
    RUNDEN_UND_VORZEICHEN_WECHSEL = 7,
    WERTE_ZUORDNUNG = 8,
    FOLGE_JAHR = 9,
    KONSTANTE_ZUORDNUNG = 10,
    NONE = 11,
};

/// Reads the name of a kind in any case; the empty text is `NONE`. Throws std::runtime_error for any other text.
Konvertierungsart konvertierungsartAusText(std::string_view text);

/// Throws std::runtime_error for a number that is no kind.
std::string_view konvertierungsartAlsText(Konvertierungsart art);

} // namespace ombrelrules_45_0
