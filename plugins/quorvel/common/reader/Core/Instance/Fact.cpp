/*
 * Reads one reported fact from its element and answers questions about its value, precision and
 * place among tuples. read() takes over text, accuracy, references and the nil flag; context and
 * unit are set later from those references. The inferred precision derives from value and
 * accuracy, so it is worked out again after either changes. Numbers are parsed on first use and
 * cached, and the setters keep fields, cache and DOM element in step.
 */
#include "reader/Core/Instance/Fact.h"

#include "reader/Core/Context/ProcessingContext.h"
#include "reader/Core/Text/RuntimeError.h"
#include "reader/Core/Text/StandardUris.h"
#include "reader/Core/Xml/VytNodeUserData.h"
#include "reader/Core/Xml/XsdValues.h"

#include <algorithm>

namespace tarmeko_7_43 {
namespace {

XbrlDecimals readDecimals(const DOMElement& element, std::u16string_view attribute) {
    XbrlDecimals decimals;
    if (const XMLCh* text = getAttributeNSOrNull(element, u"", attribute))
        decimals.parse(text);
    return decimals;
}

} // namespace

void Fact::read(const DOMElement& element, ProcessingContext& context) {
    if (!isTuple())
        m_value = textContentOf(element);
    m_decimals = readDecimals(element, u"decimals");
    m_precision = readDecimals(element, u"precision");
    // Needs the value and both accuracy attributes, so it has to follow them. Logging comes last
    // because it also reads the unit reference and the nil flag.
    updateInferredPrecision();
    m_contextRef = attributeOf(element, u"contextRef");
    m_unitRef = attributeOf(element, u"unitRef");
    m_nil = attributeOf(element, ns::xsi, u"nil") == u"true";
    logCreation(context);
}

void Fact::logCreation(ProcessingContext& context) const {
    const auto logItem = [&](const auto&... value) {
        context.logDebug("Fact-Instanz fuer Item-Konzept '", getConceptName(), "' erzeugt (Wert = <", value...);
    };
    if (isTuple())
        context.logDebug("Fact-Instanz fuer Tuple-Konzept '", getConceptName(), "' erzeugt.");
    else if (m_nil)
        logItem("nil>).");
    else if (!m_unitRef.empty())
        logItem(m_value, "> [", m_unitRef, "]>.");
    else
        logItem(m_value, ">).");
}

// `decimals` wins over `precision`. Only `decimals` needs the value, because the same number of
// decimals means more significant digits for a larger number. If neither is set, the field keeps
// what it had, which is unlimited after construction.
void Fact::updateInferredPrecision() {
    if (!canHavePrecision())
        return;
    if (m_decimals.isSet())
        m_inferredPrecision = m_decimals.isINF() ? unlimitedPrecision : inferPrecision(m_value, m_decimals.getValue());
    else if (m_precision.isSet())
        m_inferredPrecision = m_precision.isINF() ? unlimitedPrecision : m_precision.getValue();
}

bool Fact::isInside(const Fact& tuple) const {
    // The search starts at the parent, so a tuple is not inside itself.
    const Fact* ancestor = m_parent;
    while (ancestor && ancestor != &tuple)
        ancestor = ancestor->m_parent;
    return ancestor != nullptr;
}

const std::u16string& Fact::getValue() const {
    if (m_nil || isTuple())
        throw runtimeError("Wertabruf fuer ", m_nil ? "nil" : "Tuple", "-Fakt '", getConceptName(), "' ",
                           getLocationText(*getElement()), ".");
    return m_value;
}

VytDecimal Fact::getNumber(const VytDecimal::IInstErrorHandler<Fact>& onError) const {
    // getValue() throws for nil and tuples before anything is parsed. An invalid result is stored
    // as well, but the validity check has it parsed again, so that the next caller's handler also
    // hears of it.
    if (!m_number || !m_number->isValid())
        m_number = VytDecimal(toUtf8(getValue()), onError, this);
    return *m_number;
}

void Fact::handleError(std::string_view literal, std::string_view reason, const Fact* origin) const {
    throw runtimeError("Fact - Unable to instantiate VytDecimal from char sequence '", literal, "': ", reason, " ",
                       getLocationText(*origin->getElement()));
}

bool Fact::hasEqualValue(const Fact& other) const {
    if (!isNumeric() || !other.isNumeric())
        return hasEqualLexicalValue(other);
    // Unlimited is -1, so the minimum also covers it: 3 and 5 give 3, while -1 and 5 give -1,
    // which leaves both numbers unrounded.
    const std::int32_t precision = std::min(m_inferredPrecision, other.m_inferredPrecision);
    const VytDecimal own = getNumber(*this).roundToPrecision(precision);
    return own == other.getNumber(other).roundToPrecision(precision);
}

bool Fact::hasEqualLexicalValue(const Fact& other) const {
    return !m_nil && !other.m_nil && compareIgnoringOuterSpaces(m_value, other.m_value);
}

DOMElement& Fact::editElement() {
    // Unlike those of a taxonomy, the document of an instance belongs to its run.
    return const_cast<DOMElement&>(*getElement());
}

// The cached number must go, or getNumber() would return the old one. The precision is updated
// last, since with `decimals` it depends on the new text.
void Fact::setValue(std::u16string value) {
    m_value = std::move(value);
    m_number.reset();
    editElement().setTextContent(m_value.c_str());
    clearNil();
    updateInferredPrecision();
}

void Fact::setDecimalsTwo() {
    m_decimals.setValue(2);
    editElement().setAttributeNS(nullptr, u"decimals", u"2");
    // From here on `decimals` decides the precision, even if the fact was read with `precision`.
    updateInferredPrecision();
}

void Fact::clearNil() {
    editElement().removeAttributeNS(ns::xsi.data(), u"nil");
    m_nil = false;
}

void Fact::addChild(Fact& child) {
    child.m_parent = this;
    m_children.push_back(&child);
}

void Fact::accept(IInstancePartHandler& handler, ProcessingContext& context) {
    handler.handleFact(*this, context);
}

void Fact::accept(IValidatingInstancePartHandler& handler, ProcessingContext& context) const {
    handler.handleFact(*this, context);
}

void Fact::acceptAll(IValidatingInstancePartHandler& handler, ProcessingContext& context) const {
    accept(handler, context);
    // walkFacts() already descends into nested tuples, so each fact gets accept(); with
    // acceptAll() the deeper ones would be offered more than once.
    walkFacts(m_children, [&](const Fact& fact) { fact.accept(handler, context); });
}

} // namespace tarmeko_7_43
