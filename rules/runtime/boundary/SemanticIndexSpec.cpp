/*
 * Builds, orders and hashes the three forms of a semantic index. A field is held through a shared
 * pointer to a constant identifier, so copies share it, and comparing or hashing it goes on into
 * that identifier, which may have a semantic index itself.
 */
#include "rules/runtime/boundary/SemanticIndexSpec.h"

#include "rules/runtime/boundary/RtInternalIdentifier.h"
#include "rules/runtime/text/Hash.h"

namespace ombrelrules_45_0 {

SemanticIndexSpec::SemanticIndexSpec(RtInternalIdentifier field)
    : m_kind(Kind::field), m_field(std::make_shared<const RtInternalIdentifier>(std::move(field))) {}

SemanticIndexSpec::SemanticIndexSpec(std::string text) : m_kind(Kind::text), m_text(std::move(text)) {}

std::weak_ordering SemanticIndexSpec::operator<=>(const SemanticIndexSpec& other) const {
    if (m_kind != other.m_kind)
        return m_kind <=> other.m_kind;
    if (isField())
        return *m_field <=> *other.m_field;
    return m_text <=> other.m_text;
}

std::uint64_t SemanticIndexSpec::hash() const {
    if (isNone())
        return 0;
    return (isField() ? fnv1a(m_field->hash()) : fnv1a(m_text)) + goldenRatio;
}

} // namespace ombrelrules_45_0
