/*
 * Builds, orders and hashes the runtime's identifiers. Equality in the header is defined through
 * the ordering here, so ordering and hash must draw on the same members, or equal identifiers
 * could get different hashes.
 */
#include "rules/runtime/boundary/RtInternalIdentifier.h"

#include "rules/runtime/text/Hash.h"

#include <tuple>

namespace ombrelrules_45_0 {

Indices RtInternalIdentifier::getAllIndices() const {
    Indices all;
    all.reserve(m_indices.size() + 1);
    haengeAlleIndizesAn(*this, all);
    return all;
}

RtInternalIdentifier RtInternalIdentifier::withIndex(std::size_t position, std::int32_t value) const {
    // The semantic index is left out of the copy, since the number replaces it; the column is
    // kept.
    RtInternalIdentifier resolved(m_name, m_indices, m_usb, m_column);
    resolved.m_indices.at(position) = value;
    return resolved;
}

std::unique_ptr<RtInternalIdentifier> RtInternalIdentifier::cloneOnHeap() const {
    return std::make_unique<RtInternalIdentifier>(*this);
}

std::weak_ordering RtInternalIdentifier::operator<=>(const RtInternalIdentifier& other) const {
    const auto key = [](const RtInternalIdentifier& id) {
        // Lengths and the USB come before any contents, so the name "b" sorts before "aa". The
        // inner tie holds references and copies no strings.
        return std::tuple(id.m_name.size(), id.m_indices.size(), id.m_usb,
                          std::tie(id.m_indices, id.m_name, id.m_semanticIndexSpec));
    };
    return key(*this) <=> key(other);
}

std::uint64_t RtInternalIdentifier::hash() const {
    std::uint64_t seed = 0;
    hashCombine(seed, fnv1a(m_name));
    hashCombine(seed, IndexVectorHash{}(m_indices));
    hashCombine(seed, fnv1a(m_usb));
    hashCombine(seed, fnv1a(m_semanticIndexSpec.hash()));
    return seed;
}

void haengeAlleIndizesAn(const RtInternalIdentifier& identifier, Indices& indices) {
    indices.push_back(identifier.getUsb());
    indices.insert(indices.end(), identifier.getIndices().begin(), identifier.getIndices().end());
}

std::int32_t letzterIndex(const RtInternalIdentifier& identifier) {
    // Without indices, size() - 1 wraps around to the largest value, which at() rejects.
    return identifier.getIndices().at(identifier.getIndices().size() - 1);
}

bool istAbsoluterName(const RtInternalIdentifier& identifier) {
    return identifier.getName().starts_with('/');
}

} // namespace ombrelrules_45_0
