/*
 * Determines which fields become mandatory once a set of fields is given. The constructor gathers
 * the layers that any pattern leaves open. `ermittlePflichtfelder` builds an interval over those
 * layers from the indices of the given fields and walks its combinations. Where every given field
 * matches some condition, it adds the mandatory patterns, resolved at that combination. It only
 * adds to the result set, so entries from earlier calls stay.
 */
#include "rules/runtime/data/MetaLokalePflichtInfo.h"

#include "rules/runtime/boundary/Wildcards.h"
#include "rules/runtime/data/IterationStateGenerator.h"
#include "rules/runtime/meta/IMetaDataValidierung.h"
#include "rules/runtime/text/Strings.h"

#include <boost/lexical_cast.hpp>

#include <algorithm>

namespace ombrelrules_45_0 {
namespace {

void collectOpenLayers(const std::vector<IdentifierPattern>& patterns, std::set<std::size_t>& layers) {
    for (const IdentifierPattern& pattern : patterns) {
        for (std::size_t layer = 0; layer < pattern.indices.size(); ++layer) {
            if (pattern.indices[layer] == indexFromState)
                layers.insert(layer);
        }
    }
}

} // namespace

// "1-9999" splits into "1" and "9999" and becomes 1 to 9999.
IndexBereich leseIndexBereich(std::string_view text) {
    // The range 0 to 0 that comes from empty text admits index 0 and no other.
    if (text.empty())
        return {};
    const std::vector<std::string> bounds = split(text, '-');
    // A lone number such as "5" gives one part, so it has to be turned away before `bounds[1]` is
    // read.
    if (bounds.size() < 2)
        throw boost::bad_lexical_cast();
    return {boost::lexical_cast<std::uint32_t>(bounds[0]), boost::lexical_cast<std::uint32_t>(bounds[1])};
}

MetaLokalePflichtInfo::MetaLokalePflichtInfo(const IMetaDataValidierung& meta,
                                             std::vector<IdentifierPattern> bedingungen,
                                             std::vector<IdentifierPattern> pflichtfelder,
                                             std::string_view ersterIndexBereich, std::string_view letzterIndexBereich)
    : m_meta(&meta), m_bedingungen(std::move(bedingungen)), m_pflichtfelder(std::move(pflichtfelder)),
      m_ersterIndexBereich(leseIndexBereich(ersterIndexBereich)),
      m_letzterIndexBereich(leseIndexBereich(letzterIndexBereich)) {
    // Reads the members, because the parameters have already been moved from. A layer that is open
    // in both lists enters the set once.
    collectOpenLayers(m_bedingungen, m_schichten);
    collectOpenLayers(m_pflichtfelder, m_schichten);
}

void MetaLokalePflichtInfo::ermittlePflichtfelder(const std::set<RtInternalIdentifier>& gegeben, std::int32_t usb,
                                                  std::set<RtInternalIdentifier>& ergebnis) const {
    for (IterationStateGenerator states(intervalOver(gegeben)); states.hasNext(); states.advance()) {
        const Indices& combination = states.peek().getIndices();
        if (!std::ranges::all_of(gegeben, [&](const auto& feld) { return isCondition(feld, combination, usb); }))
            continue;
        for (const IdentifierPattern& pflichtfeld : m_pflichtfelder)
            ergebnis.insert(resolvePattern(pflichtfeld, combination, usb));
    }
}

/// Unlike that of a rule, this interval has no position for the USB.
IterationInterval MetaLokalePflichtInfo::intervalOver(const std::set<RtInternalIdentifier>& gegeben) const {
    // The vector reaches to the highest open layer. With layers 0 and 2 open it has three
    // positions, and layer 1 stays fixed from 1 to 1. Without open layers there is one position,
    // also from 1 to 1.
    Indices start(m_schichten.empty() ? 1 : *m_schichten.rbegin() + 1, 1);
    Indices end = start;
    for (const std::size_t layer : m_schichten) {
        std::set<std::int32_t> admitted;
        for (const RtInternalIdentifier& feld : gegeben) {
            // `admits` returns false for a layer beyond the field's indices, which keeps the
            // subscript below in range.
            if (admits(feld.getIndices(), layer))
                admitted.insert(feld.getIndices()[layer]);
        }
        // The set is sorted, so its first and last elements are the bounds. Admitted indices 2 and
        // 5 give 2 to 5, which also covers 3 and 4; `ermittlePflichtfelder` drops such
        // combinations when a given field fails `isCondition`. When nothing is admitted, both ends
        // become `unsetIndex`.
        start[layer] = admitted.empty() ? unsetIndex : *admitted.begin();
        end[layer] = admitted.empty() ? unsetIndex : *admitted.rbegin();
    }
    return {std::move(start), std::move(end)};
}

// For the indices {4, 7, 2}, layer 0 tests 4 against the first range, layer 1 passes untested, and
// layer 2 tests 2 against the last range. A sole index is tested against the first range only.
bool MetaLokalePflichtInfo::admits(const Indices& indices, std::size_t layer) const {
    if (layer >= indices.size())
        return false;
    if (layer == 0)
        return m_ersterIndexBereich.enthaelt(indices.front());
    return layer + 1 < indices.size() || m_letzterIndexBereich.enthaelt(indices.back());
}

bool MetaLokalePflichtInfo::isCondition(const RtInternalIdentifier& feld, const Indices& combination,
                                        std::int32_t usb) const {
    return std::ranges::any_of(m_bedingungen, [&](const IdentifierPattern& pattern) {
        // Open layers of the pattern take the combination's index before the comparison, so one
        // combination must suit all given fields at once.
        const RtInternalIdentifier condition = resolvePattern(pattern, combination, usb);
        return pattern.name == feld.getName() &&
               matchesPatternWithSingleLayers({pattern.name, condition.getIndices(), condition.getUsb()}, feld,
                                              m_meta->getMaxIndicesFeld(pattern.name));
    });
}

} // namespace ombrelrules_45_0
