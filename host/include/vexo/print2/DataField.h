#pragma once

#include "vexo/IPrintDaten.h"
#include "vexo/print2/SimplyTypedMap.h"

namespace vexo::print2 {

/// One value of the payload, with what is needed to print it.
struct VEXO_API DataField : BaseObject {
    std::string kennung; ///< The field's path.
    std::string wert;
    std::string feldformat; ///< Chooses the formatter: "Zahl", "Datum", "Steuernummer" and so on.
    std::string format;     ///< The mask of a number or a date.
    std::int32_t nachkommastellen = 0;
    std::optional<std::string> sachbereich;
    std::optional<std::string> kennzahl;
    std::optional<std::int32_t> untersachbereich;
    std::optional<std::int32_t> mzi; ///< The row in a multi-line area.
};

/// A field that also describes itself by named properties; `DataItemSetVexoData2` has their names.
struct VEXO_API DataItemDataField final : DataField {
    BaseIntrusivePtr<SimplyTypedMap> properties; ///< May be null.
};

class VEXO_API DataItemDataFieldFactory : public BaseObject {
public:
    virtual BaseIntrusivePtr<DataField> createDataField(const plugin2::iface::IPrintDaten& daten,
                                                        const plugin2::iface::IPrintIdentifier& identifier) const;
};

} // namespace vexo::print2
