/*
 * Turns the children of a unit's element into three sets of qualified names, and compares units by
 * them. `read` sends a `divide` through `readDivide`, once per side, and other children to
 * `readMeasure`, which resolves and inserts the names. The comparisons look at nothing but these
 * sets, so neither the ID nor the order of writing matters.
 */
#include "reader/Core/Instance/Unit.h"

#include "reader/Core/Context/ProcessingContext.h"
#include "reader/Core/Text/StandardUris.h"
#include "reader/Core/Xml/Dom.h"

#include <tuple>

namespace tarmeko_7_43 {
namespace {

/// A measure without a prefix takes the default namespace only if that is one in which XBRL defines measures.
QualifiedName resolveMeasure(const DOMElement& measure) {
    // With iso4217 as the default namespace, "EUR" becomes a name in iso4217; under a foreign
    // default it gets no namespace.
    const std::u16string_view defaultNamespace = lookupNamespace(measure, u"").value_or(u"");
    const bool definesMeasures = defaultNamespace == ns::xbrli || defaultNamespace == ns::iso4217;
    return resolveQName(measure, textOf(measure), definesMeasures ? defaultNamespace : u"");
}

void readMeasure(const DOMElement& element, Unit::Measures& measures, ProcessingContext& context) {
    if (localNameOf(element) != u"measure")
        return;
    // For a repeated measure, `insert` returns the entry that is already there, so the reference
    // is good either way and the line is logged again.
    const QualifiedName& measure = *measures.insert(resolveMeasure(element)).first;
    context.logDebug("Neue Measure '", measure.getNamespaceUri(), ":", measure.getLocalName(), "' erzeugt.");
}

void readDivide(const DOMElement& divide, std::u16string_view side, Unit::Measures& measures,
                ProcessingContext& context) {
    // The first matching element counts; further ones of the same side are ignored.
    const std::vector<const DOMElement*> candidates = findDescendantElements(divide, ns::xbrli, side);
    if (candidates.empty())
        return;
    for (const DOMElement& child : ChildElements(*candidates.front()))
        readMeasure(child, measures, context);
}

} // namespace

void Unit::read(const DOMElement& element, ProcessingContext& context) {
    context.logDebug("Unit-Instanz mit ID '", getNameText(), "' erzeugt.");
    for (const DOMElement& child : ChildElements(element)) {
        if (localNameOf(child) == u"divide") {
            readDivide(child, u"unitNumerator", m_numerator, context);
            readDivide(child, u"unitDenominator", m_denominator, context);
        } else {
            readMeasure(child, m_measures, context);
        }
    }
}

bool Unit::isEqual(const XmlBasedObject& other) const {
    const auto* unit = dynamic_cast<const Unit*>(&other);
    return unit && *this == *unit;
}

std::strong_ordering Unit::operator<=>(const Unit& other) const {
    if (this == &other)
        return std::strong_ordering::equal;
    // Sets compare element by element in sorted order, and nothing is cancelled: a measure on both
    // sides of a `divide` stays on both.
    return std::tie(m_measures, m_numerator, m_denominator) <=>
           std::tie(other.m_measures, other.m_numerator, other.m_denominator);
}

void Unit::accept(IInstancePartHandler& handler, ProcessingContext& context) {
    handler.handleUnit(*this, context);
}

void Unit::accept(IValidatingInstancePartHandler& handler, ProcessingContext& context) const {
    handler.handleUnit(*this, context);
}

} // namespace tarmeko_7_43
