/*
 * Measures a value in UTF-8 characters, not bytes, and reports a breach of the lower bound before
 * one of the upper.
 */
#include "rules/runtime/formats/Laengenpruefung.h"

#include "rules/runtime/boundary/ErrorKeys.h"
#include "rules/runtime/text/Utf8.h"

#include <utility>

namespace ombrelrules_45_0 {

FormatErgebnis pruefeLaenge(const FormatCheckContext& context, std::int32_t minLaenge, std::int32_t maxLaenge) {
    const std::size_t laenge = utf8Length(context.wert);
    // Compares by mathematical value; a plain < would turn a minimum of -1 into a huge unsigned
    // number and reject everything.
    if (std::cmp_less(laenge, minLaenge))
        return meldeFormalenFehler(errorKey::stringZuKurz, FormalerFehlerId::stringZuKurz, context,
                                   {{"<minLength>", minLaenge}});
    if (maxLaenge > 0 && std::cmp_greater(laenge, maxLaenge))
        return meldeFormalenFehler(errorKey::stringZuLang, FormalerFehlerId::stringZuLang, context,
                                   {{"<maxLength>", maxLaenge}});
    return FormatErgebnis::gueltig;
}

} // namespace ombrelrules_45_0
