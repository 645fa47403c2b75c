#pragma once

#include "host/print/Attributes.h"
#include "host/print/PdfDocument.h"
#include "host/print/PrintTemplate.h"

namespace vexo::host::print {

/// The marks that format templates make, and how far down they reach.
class Block {
public:
    /// Template and metrics must outlive the block.
    Block(const PrintTemplate& printTemplate, PagePosition page, const PdfDocument& metrics)
        : m_template(printTemplate), m_page(page), m_metrics(metrics) {}

    /// Lays out the elements of a `vorlage` with positions relative to `origin`. `variables` gives the texts.
    void add(const XmlElement& formatTemplate, const print2::SimplyTypedMap& variables, Point origin, double width);

    const Page& marks() const { return m_marks; }
    double bottom() const { return m_bottom; }

    /// The margins of the running data, if the templates give them for this page.
    const std::optional<Sides>& margins() const { return m_margins; }

private:
    struct Area {
        Point origin;
        double width;
    };

    void addChildren(const XmlElement& parent, Area area);
    void addElement(const XmlElement& element, Area parent);

    void addText(const XmlElement& element, Area area);
    void addFreeText(const XmlElement& element, Area area);
    void addRow(const XmlElement& element, Area area);
    void addTableRow(const XmlElement& element, Area area);
    void addRectangle(const XmlElement& element, Area area);
    void addLine(const XmlElement& element, Area area);
    void addRule(const XmlElement& element, Area area);
    void setMargins(const XmlElement& element, Area area);

    void addFrame(Area area, double height, Sides thickness, Colour colour);
    std::string contentOf(const XmlElement& element) const;
    void reach(double y) { m_bottom = std::max(m_bottom, y); }

    const PrintTemplate& m_template;
    PagePosition m_page;
    const PdfDocument& m_metrics;

    const print2::SimplyTypedMap* m_variables = nullptr; ///< Those of the running `add`.
    Page m_marks;
    double m_bottom = 0;
    std::optional<Sides> m_margins;
};

} // namespace vexo::host::print
