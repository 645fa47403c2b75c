/*
 * Compares, orders and prints network ids component by component, so that an id can serve as a
 * pattern, as a sorted key and as text.
 */
#include "reader/Core/TaxonomyInfo/NetworkId.h"

#include "reader/Core/Text/ByteOrder.h"

namespace tarmeko_7_43 {

bool NetworkId::Component::matches(const Component& other) const {
    // Once both texts are non-empty, equal texts need equal signs and different texts need
    // different ones: plain "a" matches negated "b" (false == false), but not negated "a" (true ==
    // false).
    return text.empty() || other.text.empty() || (text == other.text) == (negated == other.negated);
}

bool NetworkId::Component::operator<(const Component& other) const {
    // Negated components sort before plain ones, whatever their texts.
    if (negated != other.negated)
        return negated;
    return ByteOrder()(text, other.text);
}

bool NetworkId::matches(const NetworkId& other) const {
    // The short names tell most networks apart, so they go first.
    return m_arcName.matches(other.m_arcName) && m_linkName.matches(other.m_linkName) &&
           m_arcrole.matches(other.m_arcrole) && m_linkRole.matches(other.m_linkRole) &&
           m_linkNamespace.matches(other.m_linkNamespace) && m_arcNamespace.matches(other.m_arcNamespace);
}

bool NetworkId::compare(const NetworkId& other) const {
    // This list sets the sort order, which is not the order of declaration.
    for (const auto component : {&NetworkId::m_linkName, &NetworkId::m_linkRole, &NetworkId::m_linkNamespace,
                                 &NetworkId::m_arcNamespace, &NetworkId::m_arcName, &NetworkId::m_arcrole})
        if (this->*component != other.*component)
            return this->*component < other.*component;
    return false;
}

std::u16string NetworkId::toString() const {
    std::u16string result;
    std::u16string_view separator;
    for (const Component& part : {m_linkNamespace, m_linkName, m_linkRole, m_arcNamespace, m_arcName, m_arcrole}) {
        // An empty component still gets its separator, so the default id gives five of them.
        result.append(separator).append(part.negated ? u"~" : u"").append(part.text);
        separator = u", ";
    }
    return result;
}

} // namespace tarmeko_7_43
