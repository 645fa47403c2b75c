/*
 * Holds one position on an axis as a tagged value and reads it back by kind. Construction settles
 * the kind: a default unit becomes empty text, any other unit is held by pointer, a member becomes
 * a name or a text. The getters answer a foreign kind with empty or null, and equals() and
 * toString() build on that.
 */
#include "reader/Core/Instance/DimensionValue.h"

namespace tarmeko_7_43 {

DimensionValue::DimensionValue(const Unit& unit) {
    if (unit.isDefault())
        m_value = std::u16string();
    else
        m_value = UnitRef{&unit};
}

DimensionValue::DimensionValue(const Context::DimensionMember& member) {
    if (member.isTyped())
        m_value = member.getTypedText();
    else
        m_value = member.getMember();
}

const QualifiedName& DimensionValue::getMember() const {
    static const QualifiedName none;
    const auto* member = std::get_if<QualifiedName>(&m_value);
    return member ? *member : none;
}

std::u16string_view DimensionValue::getTypedText() const {
    const auto* text = std::get_if<std::u16string>(&m_value);
    return text ? *text : std::u16string_view();
}

const Unit* DimensionValue::getUnit() const {
    const auto* reference = std::get_if<UnitRef>(&m_value);
    return reference ? reference->unit : nullptr;
}

bool DimensionValue::equals(const DimensionValue& other) const {
    // A unit or wildcard yields empty text here, which is how an empty typed member equals both;
    // an explicit member would too, so it is ruled out by kind.
    if (std::holds_alternative<std::u16string>(m_value))
        return !other.isExplicitMember() && getTypedText() == other.getTypedText();
    return *this == other;
}

std::u16string DimensionValue::toString() const {
    if (isExplicitMember())
        return getMember().toString();
    return std::u16string(getUnit() ? getUnit()->getNameText() : getTypedText());
}

} // namespace tarmeko_7_43
