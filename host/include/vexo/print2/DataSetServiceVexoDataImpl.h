#pragma once

#include "vexo/print2/DataField.h"
#include "vexo/print2/FormatState.h"

namespace vexo::print2 {

/// The service through which the plug-in's print classes reach the payload block.
class VEXO_API DataSetServiceVexoDataImpl : public AbstractService {
public:
    /// Its name among the services of a `FormatState`.
    static constexpr std::string_view getDataSetServiceName() { return "DataSetService"; }

    /// The data may be null, and must outlive the service.
    explicit DataSetServiceVexoDataImpl(const plugin2::iface::IPrintDaten* daten) : m_daten(daten) {}

    const plugin2::iface::IPrintDaten* getPrintDaten() const { return m_daten; }

    /// The first occurrence of the field with this unique name or path; null when it has no value.
    virtual BaseIntrusivePtr<DataField> findDataField(const std::string& name) const;

    /// The field that is being printed; null outside the running data.
    const DataField* getCurrentDataField() const { return m_current.get(); }
    void setCurrentDataField(BaseIntrusivePtr<DataField> field) { m_current = std::move(field); }

private:
    const plugin2::iface::IPrintDaten* m_daten;
    BaseIntrusivePtr<DataField> m_current;
};

} // namespace vexo::print2
