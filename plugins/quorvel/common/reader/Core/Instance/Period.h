#pragma once

#include "reader/Core/Taxonomy/InstancePart.h"
#include "reader/Core/Taxonomy/PeriodType.h"

#include <xercesc/util/XMLDateTime.hpp>

namespace tarmeko_7_43 {

/// The time to which the facts of a context refer: an instant, a duration, or forever.
class Period final : public InstancePart {
public:
    PeriodType getPeriodType() const { return m_type; }
    std::string_view getPeriodTypeAsString() const { return toString(m_type); }
    bool isInstant() const { return m_type == PeriodType::instant; }
    bool isDuration() const { return m_type == PeriodType::duration; }
    bool isForever() const { return m_type == PeriodType::forever; }

    /// Each throws `std::runtime_error` for a period of a type that has no such date.
    const xercesc::XMLDateTime& getInstant() const;
    const xercesc::XMLDateTime& getStartDate() const;
    const xercesc::XMLDateTime& getEndDate() const;

    /// Instants, then durations, then forever; negative, zero or positive. Two dates that a missing time zone leaves
    /// without an order count as equal. That makes the order intransitive: keep it away from `std::sort`.
    int compare(const Period& other) const;
    /// Of one type, and equal in that order.
    bool equals(const Period& other) const;
    /// Stricter than `equals`: the dates must be known to be the same.
    bool isEqual(const XmlBasedObject& other) const override;

    void accept(IInstancePartHandler& handler, ProcessingContext& context) override;
    void accept(IValidatingInstancePartHandler& handler, ProcessingContext& context) const override;

private:
    void read(const xercesc::DOMElement& element, ProcessingContext& context) override;
    void requireType(PeriodType type, std::string_view operation) const;
    /// Compares the dates of two periods that have the same ones.
    int compareDates(const Period& other,
                     int (*compare)(const xercesc::XMLDateTime*, const xercesc::XMLDateTime*)) const;

    PeriodType m_type = PeriodType::undefined;
    xercesc::XMLDateTime m_instant;
    xercesc::XMLDateTime m_startDate;
    xercesc::XMLDateTime m_endDate;
};

} // namespace tarmeko_7_43
