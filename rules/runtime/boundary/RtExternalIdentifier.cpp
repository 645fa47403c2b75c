/*
 * Copies and compares external identifiers by value; equality and order look at the same three
 * members, so two identifiers are equal exactly when neither sorts before the other.
 */
#include "rules/runtime/boundary/RtExternalIdentifier.h"

#include <tuple>

namespace ombrelrules_45_0 {

std::unique_ptr<IIdentifier> RtExternalIdentifier::clone() const {
    return std::make_unique<RtExternalIdentifier>(*this);
}

bool RtExternalIdentifier::operator==(const RtExternalIdentifier& other) const {
    return m_usb == other.m_usb && m_indizes == other.m_indizes && m_name == other.m_name;
}

std::strong_ordering RtExternalIdentifier::operator<=>(const RtExternalIdentifier& other) const {
    return std::tie(m_name, m_usb, m_indizes) <=> std::tie(other.m_name, other.m_usb, other.m_indizes);
}

} // namespace ombrelrules_45_0
