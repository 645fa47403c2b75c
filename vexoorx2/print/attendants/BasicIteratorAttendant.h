#pragma once

#include "vexo/print2/IteratorAttendant.h"

namespace vexo::print2 {

/// Sets the local variables that a template prints for a field: its formatted value, its subject area and key number,
/// the areas that it lies in, and the room above the first field of a block. It has no state.
class BasicIteratorAttendant : public IteratorAttendant {
public:
    void onBeginScope(FormatState& state) override;
    void onBeginVordruck(FormatState& state, const FormatTemplateInstanceAbstract& form, std::int32_t number) override;
    void onBeginUntersachbereich(FormatState& state, std::int32_t number) override;
    void onBeginMziBereich(FormatState& state, std::int32_t row) override;
    void onDataField(FormatState& state, const DataField& field) override;

    /// Has the formatter of the field's format give the printed value and, if it has one, the key-number value.
    virtual void createFieldContext(FormatState& state, const DataField& field, std::string& wert, std::string& kzWert);

    /// The profession or legal form whose key the field holds.
    virtual std::string translateBerufSchluessel(const DataField& field);
    /// The religion whose key the field holds, in the words of that year. Empty without a data-set service.
    virtual std::string translateReligionSchluessel(FormatState& state, const DataField& field,
                                                    std::int32_t veranlagungszeitraum);
};

} // namespace vexo::print2
