/*
 * Turns a template's element tree into text and line marks for one page. `add` checks the page
 * range and walks the tree: `addElement` looks up the renderer for an element's class and hands it
 * an absolute area, and rows lead back into `addChildren`. Marks and the lowest point reached
 * accumulate over several calls of `add`, whereas the variables belong to the latest call and must
 * live until it returns.
 */
#include "host/print/Block.h"

#include "host/print/Typesetter.h"

#include <algorithm>

namespace vexo::host::print {

namespace {

constexpr std::string_view columnDefinitionClass = "XMLHaruDruckSpalteDef";
// Taken from the default of `Line`, so that frames and plain lines keep the same thickness.
constexpr double hairline = Line().thickness;

Font fontOf(const XmlElement& element) {
    return {numberOf(element, "fontgroesse", Font().size), flagOf(element, "fett")};
}

} // namespace

void Block::add(const XmlElement& formatTemplate, const print2::SimplyTypedMap& variables, Point origin, double width) {
    m_variables = &variables;
    // Comes before the page check, so `bottom` is at least the origin even when this template
    // prints nothing on the page.
    reach(origin.y);
    if (includes(variables.getStringVariable("druckbereich").value_or(""), m_page))
        addChildren(formatTemplate, {origin, width});
}

void Block::addChildren(const XmlElement& parent, Area area) {
    for (const auto& child : parent.children)
        addElement(child, area);
}

void Block::addElement(const XmlElement& element, Area parent) {
    struct Renderer {
        std::string_view className;
        void (Block::*add)(const XmlElement&, Area);
    };
    // A class that isn't listed is refused, which includes a column definition outside a table
    // row. All renderers share one signature so that they fit the table.
    static constexpr std::array renderers = {
        Renderer{"XMLHaruDruckText", &Block::addText},          Renderer{"XMLHaruDruckTextFrei", &Block::addFreeText},
        Renderer{"XMLHaruDruckZeile", &Block::addRow},          Renderer{"XMLHaruErstelleDokument", &Block::addRow},
        Renderer{"XMLHaruDruckSpalte", &Block::addRow},         Renderer{"XMLHaruTabellenZeile", &Block::addTableRow},
        Renderer{"XMLHaruDruckRechteck", &Block::addRectangle}, Renderer{"XMLHaruDruckLinie", &Block::addLine},
        Renderer{"XMLHaruDruckTrennlinie", &Block::addRule},    Renderer{"XMLHaruLaufdatenbereich", &Block::setMargins},
    };

    const auto renderer = std::ranges::find(renderers, m_template.classOf(element), &Renderer::className);
    if (renderer == renderers.end())
        refuseTemplate("Das Element '" + element.name + "' lässt sich hier nicht drucken.");
    // Checked after the lookup, so an unknown class is refused even on pages where the element
    // wouldn't print.
    if (!includes(element.attribute("druckbereich"), m_page))
        return;

    // The default width ends at the parent's right edge: with a parent at x 20 that is 170 wide,
    // an `xpos` of 10 gives x 30 and width 160.
    const Point offset{numberOf(element, "xpos"), numberOf(element, "ypos")};
    (this->*renderer->add)(element, {parent.origin + offset, numberOf(element, "breite", parent.width - offset.x)});
}

void Block::addText(const XmlElement& element, Area area) {
    const auto content = contentOf(element);
    if (content.empty() && flagOf(element, "ignoriereKeinInhalt"))
        return;

    const auto padding = sidesOf(element, "rand");
    TextBox box{.width = area.width - padding.left - padding.right, .wraps = flagOf(element, "textumbruch")};
    // `hoehe` includes the padding: 10 with a `rand` of 1 leaves 8 for the text. Without it, the
    // height follows the paragraph.
    if (!element.attribute("hoehe").empty())
        box.height = numberOf(element, "hoehe") - padding.top - padding.bottom;
    const auto paragraph = typeset(content, fontOf(element), box, m_metrics);
    // Never less than the paragraph, so the spare room shared out by the alignment can't be
    // negative.
    const double innerHeight = std::max(box.height.value_or(0), paragraph.height());

    const auto alignment = alignmentOf(element);
    const auto colour = colourOf(element);
    // With padding 1, inner height 8, paragraph height 4, centred alignment and baseline 3, the
    // first baseline lies at 1 + 2 + 3 = 6.
    double y = padding.top + (innerHeight - paragraph.height()) * alignment.y + paragraph.baseline();
    for (const auto& line : paragraph.lines) {
        const double width = m_metrics.widthOf(line, paragraph.font);
        const auto start = area.origin + Point{padding.left + (box.width - width) * alignment.x, y};
        // An empty line makes no text mark but still takes up its height.
        if (!line.empty())
            m_marks.emplace_back(Text{start, line, paragraph.font, colour});
        if (flagOf(element, "unterstrichen")) {
            // The room between the baseline and the bottom of the line; the underline runs along
            // its lower edge.
            const double gap = paragraph.lineHeight() - paragraph.baseline();
            m_marks.emplace_back(Line{start + Point{0, gap}, start + Point{width, gap}, gap / 5, colour});
        }
        y += paragraph.lineHeight();
    }
    addFrame(area, padding.top + innerHeight + padding.bottom, sidesOf(element, "rahmen"), colour);
}

void Block::addFreeText(const XmlElement& element, Area area) {
    auto content = contentOf(element);
    if (content.empty())
        return;
    const double angle = numberOf(element, "winkel");
    // The font must be fitted before `content` is moved into the mark. Free text doesn't call
    // `reach`, so it leaves `bottom` as it was.
    const auto font = fitOnPaper(content, fontOf(element), area.origin, angle, m_metrics);
    m_marks.emplace_back(Text{area.origin, std::move(content), font, colourOf(element), angle});
}

void Block::addRow(const XmlElement& element, Area area) {
    // `hoehe` is only a minimum, as children may reach further down. They all start from the row's
    // origin and are not stacked.
    reach(area.origin.y + numberOf(element, "hoehe"));
    addChildren(element, area);
}

void Block::addTableRow(const XmlElement& element, Area area) {
    std::vector<double> widths;
    std::size_t column = 0;
    for (const auto& child : element.children) {
        // Definitions print nothing and don't count as columns; each must come before the cell it
        // sizes.
        if (m_template.classOf(child) == columnDefinitionClass) {
            widths.push_back(numberOf(child, "breite"));
            continue;
        }
        // A cell's own `breite` wins over the definition, and a cell without either takes the
        // remaining width. With definitions of 30 and 50, the second cell starts 30 to the right
        // of the first.
        const double width = numberOf(child, "breite", column < widths.size() ? widths[column] : area.width);
        addElement(child, {area.origin, width});
        area = {area.origin + Point{width, 0}, area.width - width};
        // Also counts a cell that its `druckbereich` leaves out, so later cells keep their places.
        ++column;
    }
}

void Block::addRectangle(const XmlElement& element, Area area) {
    addFrame(area, numberOf(element, "hoehe"), {hairline, hairline, hairline, hairline}, colourOf(element));
}

void Block::addLine(const XmlElement& element, Area area) {
    // Reads `breite` afresh because `area.width` falls back to the parent's width; here a missing
    // one must mean 0, which makes the line vertical.
    const auto end = area.origin + Point{numberOf(element, "breite"), numberOf(element, "hoehe")};
    m_marks.emplace_back(Line{area.origin, end, hairline, colourOf(element)});
    reach(end.y);
}

void Block::addRule(const XmlElement& element, Area area) {
    // At height 0 only the top side has a thickness, which leaves a single line across the area.
    addFrame(area, 0, {.top = hairline}, colourOf(element));
}

void Block::setMargins(const XmlElement& element, Area) {
    // A later element replaces all four margins, and an absent attribute counts as 0.
    m_margins = {numberOf(element, "randLinks"), numberOf(element, "randRechts"), numberOf(element, "randOben"),
                 numberOf(element, "randUnten")};
}

void Block::addFrame(Area area, double height, Sides thickness, Colour colour) {
    const auto side = [&](Point from, Point to, double sideThickness) {
        if (sideThickness > 0)
            m_marks.emplace_back(Line{area.origin + from, area.origin + to, sideThickness, colour});
    };
    side({0, 0}, {0, height}, thickness.left);
    side({area.width, 0}, {area.width, height}, thickness.right);
    side({0, 0}, {area.width, 0}, thickness.top);
    side({0, height}, {area.width, height}, thickness.bottom);
    // Applies even if no side is drawn; this is how text without a frame moves `bottom` down.
    reach(area.origin.y + height);
}

std::string Block::contentOf(const XmlElement& element) const {
    print2::SimplyTypedMap pageNumbers;
    if (flagOf(element, "ersetzeSeitenzahlen")) {
        pageNumbers.setUnsignedVariable("haru.seitennummer", m_page.number);
        // While the fields are laid out the count is unknown, and the total is then left unset.
        if (m_page.count)
            pageNumbers.setUnsignedVariable("haru.seitengesamt", *m_page.count);
    }
    return m_template.resolve(element.attribute("inhalt"), *m_variables, pageNumbers);
}

} // namespace vexo::host::print
