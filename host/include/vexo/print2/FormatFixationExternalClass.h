#pragma once

#include "vexo/print2/DataSetServiceVexoDataImpl.h"

#include <vector>

namespace vexo::print2 {

/// Computes the variables of a print before its first page. A template names it in `fixierungsklasse`.
class VEXO_API FormatFixationExternalClass : public BaseObject {
public:
    /// `required` are the template's `exportvariablen` and `parameters` its `variable` elements. What the fixation
    /// puts into `exports` becomes global variables.
    virtual void evaluate(FormatState& state, const std::vector<std::string>& required,
                          const SimplyTypedMap& parameters, SimplyTypedMap& exports) = 0;

    /// Called once the exports are global variables.
    virtual void onEvaluated(FormatState& state) = 0;

    /// Exports a field's value, behind `valuePrefix`, as `variable`. A missing field exports nothing if it is optional,
    /// and throws `PrintException` if not.
    virtual void exportDataField(FormatState& state, const std::string& field, SimplyTypedMap& exports,
                                 const std::string& variable, bool optional, const std::string& valuePrefix);

protected:
    /// Both give null when the state has none.
    static DataSetServiceVexoDataImpl* getDataSetService(const FormatState& state);
    static FormatStateVariables* getVariables(FormatState& state, VariableScope scope) {
        return state.getVariables(scope);
    }
};

/// The pieces between the separators, as they stand. The empty text has none.
VEXO_API std::vector<std::string> PrintUtil_splitStringX(std::string_view text, char separator);

} // namespace vexo::print2
