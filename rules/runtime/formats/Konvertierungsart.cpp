/*
 * Translates between a Konvertierungsart and its name through one array, in which the position of
 * a name is the number of its kind. A new kind therefore needs its name at the matching position,
 * or both directions give wrong answers.
 */
#include "rules/runtime/formats/Konvertierungsart.h"

#include "rules/runtime/text/Strings.h"

#include <array>
#include <stdexcept>
#include <string>

namespace ombrelrules_45_0 {
namespace {

/// In the order of the codes.
constexpr auto namen = std::to_array<std::string_view>({
    "RUNDEN",
    "AUFRUNDEN",
    "ABRUNDEN",
    "TRUNCATE",
    "VORZEICHEN_WECHSEL",
    "AUFRUNDEN_UND_VORZEICHEN_WECHSEL",
    "ABRUNDEN_UND_VORZEICHEN_WECHSEL",
    "RUNDEN_UND_VORZEICHEN_WECHSEL",
    "WERTE_ZUORDNUNG",
    "FOLGE_JAHR",
    "KONSTANTE_ZUORDNUNG",
    "NONE",
});

} // namespace

Konvertierungsart konvertierungsartAusText(std::string_view text) {
    if (text.empty())
        return Konvertierungsart::NONE;
    for (std::uint32_t code = 0; code < namen.size(); ++code) {
        // "abrunden" matches at position 2 and so gives ABRUNDEN.
        if (compareIgnoringCase(text, namen[code]) == 0)
            return Konvertierungsart{code};
    }
    throw std::runtime_error("Die Konvertierungsart '" + std::string(text) + "' wird nicht unterstuetzt.");
}

std::string_view konvertierungsartAlsText(Konvertierungsart art) {
    const auto code = static_cast<std::size_t>(art);
    // A cast can put any 32-bit number into the enum; only 0 to 11 have a name.
    if (code >= namen.size())
        throw std::runtime_error("Unbekannte KovnertierungsArt.");
    return namen[code];
}

} // namespace ombrelrules_45_0
