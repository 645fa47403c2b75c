#pragma once

#include "vexo/print2/DataField.h"
#include "vexo/print2/FormatState.h"

namespace vexo::print2::formatting::finder {

/// A condition by which a template chooses between alternatives. A `bedingung` element names it in `auswerten`.
class VEXO_API FormatConditionalAssignmentPredicate : public BaseObject {
public:
    using Parameters = std::map<std::string, std::string, std::less<>>;

    /// `field` is the one being printed; null outside the running data.
    virtual bool evaluate(FormatState& state, const DataField* field) = 0;

    /// The attributes of the element. One that it lacks reads as empty.
    void setParameters(Parameters parameters) { m_parameters = std::move(parameters); }
    std::string getParameter(std::string_view name) const {
        const auto entry = m_parameters.find(name);
        return entry == m_parameters.end() ? std::string() : entry->second;
    }

private:
    Parameters m_parameters;
};

} // namespace vexo::print2::formatting::finder
