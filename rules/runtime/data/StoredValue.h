#pragma once

#include "rules/runtime/values/RationalNumber.h"
#include "rules/runtime/values/Zeitpunkt.h"

#include <optional>
#include <string>

namespace ombrelrules_45_0 {

class IFormatDefinition;

/// A value that passed the formal check. It is parsed as a number or a date when first asked for, and only then.
class StoredValue {
public:
    /// `format` is null for the mark that a group instance exists.
    StoredValue(std::string delivered, std::string internal, const IFormatDefinition* format)
        : m_delivered(std::move(delivered)), m_internal(std::move(internal)), m_format(format) {}

    /// The form in which the data gave it, and in which findings show it.
    const std::string& getDelivered() const { return m_delivered; }
    /// The form that rules read, or with a `column` the text that the field's enumeration has for it there.
    const std::string& getText(const std::string& column) const;
    RationalNumber getNumber(const std::string& column) const;
    /// Not-a-date-time unless the field holds dates. A date with open parts stands for its first day, and one without
    /// a year lies in `referenceYear`, which must be the same in all calls.
    Zeitpunkt getDate(std::int32_t referenceYear) const;

private:
    std::string m_delivered;
    std::string m_internal;
    const IFormatDefinition* m_format;
    mutable std::optional<RationalNumber> m_number;
    mutable std::optional<Zeitpunkt> m_date;
};

/// What a lookup answers when there is no value.
const std::string& noText();

/// `format` may be null.
bool isNumberFormat(const IFormatDefinition* format);

/// The text that an enumeration has for a value in one of its columns; empty for any other format.
const std::string& getColumnText(const IFormatDefinition* format, const std::string& value, const std::string& column);

} // namespace ombrelrules_45_0
