/*
 * Parses the field lists of assignment definitions and tells whether a definition reads certain
 * fields.
 */
#include "rules/runtime/transfer/ZuordnungsDefinition.h"

#include "rules/runtime/text/Strings.h"

#include <boost/lexical_cast/bad_lexical_cast.hpp>

#include <algorithm>

namespace ombrelrules_45_0 {

Feldliste leseFeldliste(std::string_view text) {
    Feldliste felder;
    // An empty text is a valid list without fields, whereas an empty piece has no bracket and is
    // refused below.
    if (text.empty())
        return felder;
    for (const std::string& feld : split(text, ';')) {
        const std::size_t klammer = feld.find('[');
        if (klammer == std::string::npos || !feld.ends_with(']'))
            throw boost::bad_lexical_cast();
        // "A[1,2]" is cut at the first bracket into the name "A" and the indices "[1,2]".
        felder.emplace_back(feld.substr(0, klammer), parseIndizes(stripQuotes(feld.substr(klammer))), noUsb);
    }
    return felder;
}

bool ZuordnungsDefinition::liestEinesVon(const Feldnamen& namen) const {
    // Names alone are compared, so the indices of a source field make no difference.
    const auto genannt = [&](const IIdentifier& feld) { return namen.contains(feld.getName()); };
    return std::ranges::any_of(quellGruppen,
                               [&](const QuellGruppe& gruppe) { return std::ranges::any_of(gruppe.felder, genannt); });
}

} // namespace ombrelrules_45_0
