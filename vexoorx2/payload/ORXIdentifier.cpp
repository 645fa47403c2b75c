/*
 * Builds the identifiers under which values are stored and defines their order. Constructors that
 * take a key or another identifier end in the first one, which checks the indices. Comparison
 * works on the interface, so a map of ORXIdentifier can be searched with any implementation of it.
 */
#include "vexoorx2/payload/ORXIdentifier.h"

#include "vexoorx2/payload/Feldpfad.h"
#include "vexoorx2/payload/MetaQueries.h"

#include <stdexcept>

namespace vexo::orx2 {

ORXIdentifier::ORXIdentifier(std::string key, rules::Indices indices, std::int32_t usb)
    : m_key(std::move(key)), m_indices(std::move(indices)), m_usb(usb) {
    // Looks at the member, because the parameter has been moved from and may be empty.
    pruefeIndizes(m_indices);
}

// "/A/B/C" gets 1, 1, 1 with `indexPerLevel` and 1, 1 with `twoIndices`. With `indexPerLevel` a
// key without "/" counts no levels, so it throws.
ORXIdentifier::ORXIdentifier(const std::string& key, FirstOccurrence shape)
    : ORXIdentifier(key, rules::Indices(shape == FirstOccurrence::indexPerLevel ? countLevels(key) : 2, 1)) {}

ORXIdentifier::ORXIdentifier(const std::string& feld, const rules::IMetaDatenartVZApp& meta)
    : ORXIdentifier(getFeldPfadName(feld, meta), FirstOccurrence::indexPerLevel) {}

ORXIdentifier::ORXIdentifier(const rules::IIdentifier& other)
    : ORXIdentifier(other.getName(), other.getIndizes(), other.getUsb()) {}

ORXIdentifier::ORXIdentifier(const rules::IIdentifier* other)
    : ORXIdentifier(other ? ORXIdentifier(*other) : ORXIdentifier()) {}

std::unique_ptr<rules::IIdentifier> ORXIdentifier::clone() const {
    return std::make_unique<ORXIdentifier>(*this);
}

const std::string& ORXIdentifier::getDefaultKey() const {
    static const std::string key = "DEFAULT";
    return key;
}

void ORXIdentifier::pruefeIndizes(const rules::Indices& indices) {
    if (indices.empty())
        throw std::invalid_argument("Es muss immer mindestens ein Index angegeben werden");
}

std::strong_ordering operator<=>(const rules::IIdentifier& left, const rules::IIdentifier& right) {
    if (const auto byKey = left.getName() <=> right.getName(); byKey != 0)
        return byKey;
    if (const auto byUsb = left.getUsb() <=> right.getUsb(); byUsb != 0)
        return byUsb;
    // Compares index by index as numbers: 1, 2 comes before 1, 10, and a lone 1 before 1, 1.
    return left.getIndizes() <=> right.getIndizes();
}

bool operator==(const rules::IIdentifier& left, const rules::IIdentifier& right) {
    // Built on the order, so that equality and map lookup cannot disagree.
    return (left <=> right) == 0;
}

} // namespace vexo::orx2
