/*
 * Reads the dates of a context's period and orders periods, first by rank of their type and then
 * by their dates. The type read from the child elements decides which dates may be asked for, and
 * the getters enforce this. Both comparisons share one routine and differ in the function that
 * compares two dates.
 */
#include "reader/Core/Instance/Period.h"

#include "reader/Core/Instance/Context.h"
#include "reader/Core/Instance/ParentObject.h"
#include "reader/Core/Text/RuntimeError.h"
#include "reader/Core/Xml/XsdValues.h"

namespace tarmeko_7_43 {

using xercesc::XMLDateTime;

namespace {

/// An undefined period stands among the durations.
int rankOf(const Period& period) {
    // Gives -1 for an instant, 0 for a duration and 1 for forever.
    return period.isForever() - period.isInstant();
}

} // namespace

void Period::read(const DOMElement& element, ProcessingContext& context) {
    // Works because the context element is read, and its object registered, before its children.
    if (Context* parent = findParentObject<Context>(*this, context))
        parent->setPeriod(*this);

    for (const DOMElement& child : ChildElements(element)) {
        const std::u16string_view name = localNameOf(child);
        if (name == u"instant") {
            m_type = PeriodType::instant;
            parseXmlDateTime(textContentOf(child), m_instant);
        } else if (name == u"startDate" || name == u"endDate") {
            m_type = PeriodType::duration;
            parseXmlDateTime(textContentOf(child), name == u"startDate" ? m_startDate : m_endDate);
        } else if (name == u"forever") {
            m_type = PeriodType::forever;
        }
    }
}

void Period::requireType(PeriodType type, std::string_view operation) const {
    if (m_type != type)
        throw runtimeError("Ungueltiger Abruf einer \"Period\"-Information: ", operation,
                           " bei periodType = ", getPeriodTypeAsString());
}

const XMLDateTime& Period::getInstant() const {
    requireType(PeriodType::instant, "getInstant()");
    return m_instant;
}

const XMLDateTime& Period::getStartDate() const {
    requireType(PeriodType::duration, "getStartDate()");
    return m_startDate;
}

const XMLDateTime& Period::getEndDate() const {
    requireType(PeriodType::duration, "getEndDate()");
    return m_endDate;
}

int Period::compareDates(const Period& other, int (*compare)(const XMLDateTime*, const XMLDateTime*)) const {
    // Callers compare ranks first, so both periods have the same dates here. Forever has none,
    // hence nothing can differ.
    if (isForever())
        return 0;
    if (isInstant())
        return compare(&getInstant(), &other.getInstant());
    // The end dates matter only if the start dates are equal.
    if (const int order = compare(&getStartDate(), &other.getStartDate()))
        return order;
    return compare(&getEndDate(), &other.getEndDate());
}

int Period::compare(const Period& other) const {
    // An instant against a duration gives -1 - 0 = -1, whatever their dates.
    if (const int order = rankOf(*this) - rankOf(other))
        return order;
    return compareDates(other, compareDateTime);
}

bool Period::equals(const Period& other) const {
    // Undefined periods must be settled before `compare`, which would ask for their start date and
    // throw.
    return m_type == other.m_type && (m_type == PeriodType::undefined || compare(other) == 0);
}

bool Period::isEqual(const XmlBasedObject& other) const {
    const auto* period = dynamic_cast<const Period*>(&other);
    // Xerces returns a value other than `EQUAL` for dates without a definite order, so these make
    // the periods unequal here.
    return period && rankOf(*this) == rankOf(*period) &&
           compareDates(*period, XMLDateTime::compare) == XMLDateTime::EQUAL;
}

void Period::accept(IInstancePartHandler& handler, ProcessingContext& context) {
    handler.handlePeriod(*this, context);
}

void Period::accept(IValidatingInstancePartHandler& handler, ProcessingContext& context) const {
    handler.handlePeriod(*this, context);
}

} // namespace tarmeko_7_43
