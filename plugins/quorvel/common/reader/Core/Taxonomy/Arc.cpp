/*
 * Reads an arc from its element, finds the objects at its two ends, and orders arcs so that
 * equivalent ones compare as zero. The steps depend on each other: read stores the labels, setLink
 * supplies the link, and resolve looks the labels up there. compare works on the resolved targets,
 * so before resolve two arcs would seem to have the same, empty ends. The texts are kept as views,
 * so the DOM must outlive the arc.
 */
#include "reader/Core/Taxonomy/Arc.h"

#include "reader/Core/Context/ProcessingContext.h"
#include "reader/Core/Taxonomy/ArcRole.h"
#include "reader/Core/Taxonomy/Link.h"
#include "reader/Core/Taxonomy/Locator.h"
#include "reader/Core/Taxonomy/ObjectCache.h"
#include "reader/Core/Taxonomy/Resource.h"
#include "reader/Core/Text/ByteOrder.h"
#include "reader/Core/Text/Conversions.h"
#include "reader/Core/Text/RuntimeError.h"
#include "reader/Core/Text/StandardUris.h"
#include "reader/Core/Xml/Dom.h"
#include "reader/Core/Xml/VytNodeUserData.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>

namespace tarmeko_7_43 {

namespace {

constexpr auto standardArcs = std::to_array<std::u16string_view>(
    {u"labelArc", u"definitionArc", u"calculationArc", u"presentationArc", u"referenceArc", u"footnoteArc"});

// Turns a number that VytDecimal cannot read into an exception that names the attribute and the
// place of the arc. It keeps a view of the attribute's name, which is enough for the one
// constructor call that it serves.
class DecInstErrorHandler final : public VytDecimal::IInstErrorHandler<DOMElement> {
public:
    explicit DecInstErrorHandler(std::u16string_view attribute) : m_attribute(attribute) {}

    void handleError(std::string_view literal, std::string_view reason, const DOMElement* arc) const override {
        throw runtimeError("Arc / ", m_attribute, " order - Unable to instantiate VytDecimal from char sequence '",
                           literal, "': ", reason, " ", getLocationText(*arc));
    }

private:
    std::u16string_view m_attribute;
};

/// Leaves `value` as it is if the attribute is absent or empty.
void readDecimal(const DOMElement& arc, std::u16string_view attribute, VytDecimal& value, ProcessingContext& context) {
    // Since an absent attribute changes nothing, the defaults of the members remain: 1 for `order`
    // and 0 for `weight`.
    if (const std::u16string_view text = attributeOf(arc, attribute); !text.empty())
        value = VytDecimal(toNarrowNumber(text, context.getTranscoder()), DecInstErrorHandler(attribute), &arc);
}

/// What is no integer counts as 0, and what is out of range as the nearest value within it.
std::int32_t readPriority(const DOMElement& arc) {
    using Limits = std::numeric_limits<std::int32_t>;
    const std::string text = toUtf8(attributeOf(arc, u"priority"));
    // Without digits strtoll gives 0, and it stops at the first character that does not fit, so
    // "7x" gives 7. Its result is wider than the member, hence the clamp: 3000000000 becomes
    // 2147483647.
    const long long priority = std::strtoll(text.c_str(), nullptr, 10);
    return static_cast<std::int32_t>(std::clamp<long long>(priority, Limits::min(), Limits::max()));
}

// Locators take precedence: resources with the label count only if no locator has it.
std::vector<const XmlBasedObject*> findTargets(const Link& link, std::u16string_view label,
                                               ProcessingContext& context) {
    std::vector<const XmlBasedObject*> targets;
    if (const auto locators = link.findLocators(label); !locators.empty()) {
        // Several locators may lead to one object, which is entered at its first occurrence.
        // Locators without a target likewise share a single null entry.
        for (const Locator* locator : locators)
            if (std::ranges::find(targets, locator->getTarget()) == targets.end())
                targets.push_back(locator->getTarget());
    } else if (const auto resources = link.findResources(label); !resources.empty()) {
        targets.assign(resources.begin(), resources.end());
    } else {
        // A label that names nothing is only logged here, and the caller gets an empty list.
        context.logDebug("Fuer das Label '", label, "' wurde kein Locator und keine Resource gefunden.");
    }
    return targets;
}

// A shorter list comes first. Among lists of equal length the first position with different
// objects decides, so [A, B] against [A, C] depends on B and C alone. Objects are compared by
// identity, not by content.
int compareTargets(Arc::Targets a, Arc::Targets b) {
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    // The lengths are equal here, so reaching the end of one list means reaching the end of both.
    const auto [ofA, ofB] = std::ranges::mismatch(a, b);
    if (ofA == a.end())
        return 0;
    return CreationOrder()(*ofA, *ofB) ? -1 : 1;
}

} // namespace

void Arc::read(const DOMElement& element, ProcessingContext& context) {
    m_from = attributeOf(element, ns::xlink, u"from");
    m_to = attributeOf(element, ns::xlink, u"to");
    m_arcroleText = attributeOf(element, ns::xlink, u"arcrole");
    m_preferredLabel = attributeOf(element, u"preferredLabel");
    // Any other value, or none, leaves the arc in force.
    m_prohibited = attributeOf(element, u"use") == u"prohibited";
    m_priority = readPriority(element);
    readDecimal(element, u"weight", m_weight, context);
    readDecimal(element, u"order", m_order, context);
    context.logDebug(
        "Arc-Instanz mit Type '", [&] { return getType(); }, "' erzeugt, from = '", m_from, "', to = '", m_to,
        ", arcrole = '", m_arcroleText, "'.");
}

void Arc::resolve(ProcessingContext& context) {
    // setLink must have been called, as the link is dereferenced unchecked. Calling this again
    // replaces the earlier targets.
    m_fromTargets = findTargets(*m_link, m_from, context);
    m_toTargets = findTargets(*m_link, m_to, context);
}

std::u16string Arc::getName() const {
    return std::u16string(getIdAttribute(*getElement()) ? getNameText() : getTagName());
}

std::u16string_view Arc::getType() const {
    return attributeOf(*getElement(), ns::xlink, u"type");
}

std::u16string_view Arc::getTargetRoleText() const {
    return attributeOf(*getElement(), ns::xbrldt, u"targetRole");
}

std::u16string_view Arc::getArcroleUri() const {
    // Works before setArcRole too, and then gives the text as written.
    return m_arcRole ? m_arcRole->getArcroleURI() : m_arcroleText;
}

bool Arc::isStandardArc() const {
    // Both parts must match: a `labelArc` in another namespace is not a standard arc.
    return getNamespaceURI() == ns::link && std::ranges::find(standardArcs, getLocalName()) != standardArcs.end();
}

// Each criterion counts only when those before it are equal, which makes the result usable for
// sorting through isLess. `order` is compared by its parsed value, so an arc without the attribute
// ties with one that says "1".
int Arc::compare(const Arc& a, const Arc& b) {
    if (const int order = compareTargets(a.m_fromTargets, b.m_fromTargets))
        return order;
    if (const int order = compareTargets(a.m_toTargets, b.m_toTargets))
        return order;
    if (const auto order = a.m_order <=> b.m_order; order != 0)
        return order < 0 ? -1 : 1;
    if (const int order = ByteOrder::compare(a.m_preferredLabel, b.m_preferredLabel))
        return order;
    return a.compareAttributes(b);
}

bool Arc::isEqual(const XmlBasedObject& other) const {
    const auto* arc = dynamic_cast<const Arc*>(&other);
    return arc && compare(*this, *arc) == 0;
}

// `use` and `priority` settle which of several equivalent arcs prevails, not whether they are
// equivalent. `order` is left out as text because compare takes its value. `weight` is not
// excluded.
bool Arc::isIgnoredAttribute(const DOMAttr& attribute) const {
    const std::u16string_view namespaceURI = namespaceOf(attribute);
    // Attributes of the XLink namespace and namespace declarations are ignored, while those of
    // other namespaces count.
    if (!namespaceURI.empty())
        return namespaceURI == ns::xlink || namespaceURI == ns::xmlns;
    const std::u16string_view name = localNameOf(attribute);
    return name == u"use" || name == u"priority" || name == u"order";
}

// The static type of the handler selects the overload, and the overload tells the handler that the
// part is an arc. Validating handlers see the arc as const; the other two kinds may change it.
void Arc::accept(ITaxonomyPartHandler& handler, ProcessingContext& context) {
    handler.handleArc(*this, context);
}

void Arc::accept(IValidatingTaxonomyPartHandler& handler, ProcessingContext& context) const {
    handler.handleArc(*this, context);
}

void Arc::accept(IInstancePartHandler& handler, ProcessingContext& context) {
    handler.handleArc(*this, context);
}

void Arc::accept(IValidatingInstancePartHandler& handler, ProcessingContext& context) const {
    handler.handleArc(*this, context);
}

} // namespace tarmeko_7_43
