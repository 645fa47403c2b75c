#pragma once

#include "host/print/Block.h"
#include "host/print/FieldWalk.h"
#include "vexo/print2/ObjectFactory.h"

namespace vexo::host::print {

/// One template interpreted over one payload block. Any fault throws `PrintException`.
class PrintJob {
public:
    /// All must outlive the job. The data must have a tax case.
    PrintJob(const PrintTemplate& printTemplate, const plugin2::iface::IPrintDaten& daten,
             const print2::ObjectFactory& factory, const PdfDocument& metrics);

    /// Gives at least one page. To be called once.
    DisplayList layOut();

private:
    void setGlobalVariables();
    void evaluateFixation(const XmlElement& declaration);
    Attendants createAttendants() const;

    void placeField(const print2::DataField& field);
    void beginPage();

    /// What the outputs print on a page, from `origin` on.
    Block render(const std::vector<const XmlElement*>& outputs, PagePosition page, Point origin, double width,
                 const print2::DataField* field);
    Block renderFixedOutputs(PagePosition page);
    /// The `vorlage` that applies; null when no alternative does.
    const XmlElement* choose(const XmlElement& formatTemplate, const print2::DataField* field);
    bool holds(const XmlElement& condition, const print2::DataField* field);

    template <typename Class>
    print2::BaseIntrusivePtr<Class> create(std::string_view className) const;

    const PrintTemplate& m_template;
    const print2::ObjectFactory& m_factory;
    const PdfDocument& m_metrics;
    print2::BaseIntrusivePtr<print2::DataSetServiceVexoDataImpl> m_dataSet;
    print2::FormatState m_state;
    print2::FormatStateVariables& m_globals;

    DisplayList m_pages; ///< So far only the fields.
    Sides m_margins;     ///< Of the last page.
    double m_filledTo = 0;
};

} // namespace vexo::host::print
