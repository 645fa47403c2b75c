/*
 * Answers questions about a shared exact value and its validity mark, which are kept apart:
 * marking a number invalid leaves its value in place.
 */
#include "reader/Core/Numbers/VytNumber.h"

#include "reader/Core/Numbers/BigNumbers.h"

namespace tarmeko_7_43 {

bool VytNumber::isZero() const {
    return m_valid && getValue().exact.is_zero();
}

bool VytNumber::isNegative() const {
    return m_valid && getValue().exact.sign() < 0;
}

bool VytNumber::isPositive() const {
    return m_valid && getValue().exact.sign() > 0;
}

bool VytNumber::isOne() const {
    return m_valid && getValue().exact == 1;
}

bool VytNumber::isLessThan(const VytNumber& other) const {
    return getValue().exact < other.getValue().exact;
}

std::weak_ordering VytNumber::operator<=>(const VytNumber& other) const {
    if (!m_valid || !other.m_valid)
        return other.m_valid <=> m_valid;
    return getValue().exact.compare(other.getValue().exact) <=> 0;
}

const VytNumber::Value& VytNumber::getValue() const {
    static const Value zero;
    return m_value ? *m_value : zero;
}

void VytNumber::setValue(Value value) {
    // Puts a new object in place instead of changing the old one, which copies of this number may
    // share.
    m_value = std::make_shared<const Value>(std::move(value));
}

bool VytNumber::staysValidWith(const VytNumber& operand) {
    m_valid = m_valid && operand.m_valid;
    return m_valid;
}

} // namespace tarmeko_7_43
