#pragma once

#include "vexo/print2/IteratorAttendant.h"

namespace vexo::print2 {

/// Copies the properties of each field into local variables. They keep the host's names, unless the component's
/// "exportModus" is "MAPPING": then they get the plug-in's, which begin with "feld.".
class PropertyPublisherAttendant : public IteratorAttendant {
public:
    void onStart(FormatState& state) override;
    void onDataField(FormatState& state, const DataField& field) override;

    /// The variable that a property is published as; null when there is none.
    virtual std::optional<std::string> exportProperty(std::string_view property) const;

private:
    enum class ExportModus { durchreichen, mapping };

    ExportModus m_exportModus = ExportModus::durchreichen;
};

} // namespace vexo::print2
