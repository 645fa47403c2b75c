/*
 * Builds, compares and prints the position of a fact as a list of axis and value pairs. The list
 * is sorted by axis and has one entry per axis; setDimensionValue() keeps it so, and the
 * constructors go through it. matches() and the ordering walk two lists in step and depend on
 * that. Unbound axes read as wildcards, which lets restrictTo() turn any coordinates into the
 * shape of a pattern.
 */
#include "reader/Core/Instance/FactCoordinates.h"

#include "reader/Core/Instance/Fact.h"
#include "reader/Core/Text/RuntimeError.h"

#include <algorithm>

namespace tarmeko_7_43 {

const QualifiedName& FactCoordinates::conceptAxis() {
    static const QualifiedName axis(u"", u"Primaerdimension");
    return axis;
}

const QualifiedName& FactCoordinates::unitAxis() {
    static const QualifiedName axis(u"", u"Unit");
    return axis;
}

FactCoordinates::FactCoordinates(std::initializer_list<Entry> entries) {
    for (const auto& [axis, value] : entries)
        addDimensionValue(axis, value);
}

FactCoordinates::FactCoordinates(const Fact& fact) {
    const Context* context = fact.getContext();
    const auto members = context ? context->getDimensionMembers() : std::span<const Context::DimensionMember>();
    // Room for all dimensions plus the concept and the unit.
    m_entries.reserve(members.size() + 2);
    addDimensionValue(conceptAxis(), fact.getQName());
    if (const Unit* unit = fact.getUnit())
        addDimensionValue(unitAxis(), DimensionValue(*unit));
    for (const Context::DimensionMember& member : members)
        addDimensionValue(member.getDimension(), DimensionValue(member));
}

FactCoordinates& FactCoordinates::addDimensionValue(const QualifiedName& axis, DimensionValue value) {
    return hasAxis(axis) ? *this : setDimensionValue(axis, std::move(value));
}

FactCoordinates& FactCoordinates::setDimensionValue(const QualifiedName& axis, DimensionValue value) {
    // Finds the entry itself or the place where it belongs, so that inserting there keeps the
    // order and creates no second entry for the axis.
    const auto place = std::ranges::lower_bound(m_entries, axis, {}, &Entry::axis);
    if (place != m_entries.end() && place->axis == axis)
        place->value = std::move(value);
    else
        m_entries.insert(place, {axis, std::move(value)});
    return *this;
}

const DimensionValue* FactCoordinates::find(const QualifiedName& axis) const {
    const auto entry = std::ranges::find(m_entries, axis, &Entry::axis);
    return entry == m_entries.end() ? nullptr : &entry->value;
}

const DimensionValue& FactCoordinates::getValue(const QualifiedName& axis) const {
    static const DimensionValue wildcard;
    const DimensionValue* value = find(axis);
    return value ? *value : wildcard;
}

bool FactCoordinates::matches(const FactCoordinates& concrete) const {
    // Lists of different length are unequal before any pair is looked at, so the exception below
    // can only arise between lists of the same size, and only if no earlier pair has failed.
    return std::ranges::equal(m_entries, concrete.m_entries, [](const Entry& wanted, const Entry& given) {
        if (wanted.axis != given.axis)
            return false;
        if (wanted.value.isWildcard())
            return true;
        if (given.value.isWildcard())
            throw runtimeError("FactCoordinates::matches: Argument enthaelt unerwarteten Leereintrag.");
        // The pattern's value is on the left on purpose, as equals() is not symmetric: a wanted
        // empty text accepts a given unit, but a wanted unit does not accept a given empty text.
        return wanted.value.equals(given.value);
    });
}

bool FactCoordinates::agreesWith(const FactCoordinates& other) const {
    // Axes found on one side only are not compared, just counted: {A, B} agrees with {C}, but {C}
    // does not agree with {A, B}.
    return size() >= other.size() && std::ranges::all_of(m_entries, [&](const Entry& entry) {
               const DimensionValue* value = other.find(entry.axis);
               return !value || entry.value.equals(*value);
           });
}

FactCoordinates FactCoordinates::restrictTo(const FactCoordinates& pattern) const {
    FactCoordinates restricted;
    restricted.m_entries.reserve(pattern.size());
    for (const Entry& entry : pattern)
        restricted.m_entries.push_back({entry.axis, getValue(entry.axis)});
    return restricted;
}

std::u16string FactCoordinates::toString(Wildcards wildcards) const {
    std::u16string list;
    for (const auto& [axis, value] : m_entries) {
        if (wildcards == Wildcards::leftOut && value.isWildcard())
            continue;
        if (!list.empty())
            list += u", ";
        list += axis.toString() + u"='" + value.toString() + u'\'';
    }
    return u'<' + list + u'>';
}

} // namespace tarmeko_7_43
