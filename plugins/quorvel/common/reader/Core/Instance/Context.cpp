/*
 * Collects the dimension members of a context and compares contexts by content. Once entity and
 * scenario are set, `collectDimensionMembers` reads both containers, sorts the members and joins
 * them into one key. The lookups walk the sorted members, and `compareDimensions` relies on the
 * key, so neither gives a useful answer before that call.
 */
#include "reader/Core/Instance/Context.h"

#include "reader/Core/Instance/Fact.h"
#include "reader/Core/Instance/NamePool.h"
#include "reader/Core/Text/LongTexts.h"
#include "reader/Core/Text/StandardUris.h"
#include "reader/Core/Xml/Dom.h"

#include <algorithm>
#include <tuple>

namespace tarmeko_7_43 {
namespace {

using DimensionMember = Context::DimensionMember;

bool isDimensionMember(const DOMElement& element) {
    return hasName(element, ns::xbrldi, u"explicitMember") || hasName(element, ns::xbrldi, u"typedMember");
}

// The types are spelled out so that the tuple holds references to the member's own fields; deduced
// types would copy the names and texts at each comparison.
auto sortKeyOf(const DimensionMember& member) {
    return std::tuple<const QualifiedName&, bool, const std::u16string&, const QualifiedName&>(
        member.getDimension(), member.isTyped(), member.getTypedText(), member.getMember());
}

void appendKeyText(const DimensionMember& member, std::u16string& key) {
    key.append(key.empty() ? u"<" : u"+<").append(member.getDimension().toString()).append(u">=<");
    key.append(member.isTyped() ? member.getTypedText() : member.getMember().toString()).append(u">");
}

/// A missing part comes first.
template <class Part>
int compareParts(const Part* a, const Part* b) {
    // With only `a` missing the result is 0 - 1 = -1, with only `b` missing 1, and with both
    // missing 0.
    return a && b ? a->compare(*b) : (a != nullptr) - (b != nullptr);
}

} // namespace

Context::DimensionMember::DimensionMember(const DOMElement& element, ContextElement container, NamePool& names)
    : m_element(&element), m_container(container), m_explicit(localNameOf(element) == u"explicitMember"),
      m_dimension(names.share(QualifiedName::partsWithDefaultNamespace(attributeOf(element, u"dimension"), element))) {
    // The content of an `explicitMember` is itself a qualified name, whose prefix is resolved at
    // this element. A `typedMember` keeps its first child element instead.
    if (isExplicit())
        m_member = names.share(QualifiedName::partsWithDefaultNamespace(textContentOf(element), element));
    else
        m_typedContent = element.getFirstElementChild();
    // A `typedMember` without a child element keeps an empty text, and `isTyped` is false for it.
    if (m_typedContent)
        m_typedText = textContentOf(*m_typedContent);
}

// The segment is reached through the entity, so the entity must be set first. A second call would
// append all members again and lengthen the key.
void Context::collectDimensionMembers(NamePool& names) {
    m_scenarioDimensional = collectMembersOf(getScenario(), ContextElement::scenario, names);
    m_segmentDimensional = collectMembersOf(getSegment(), ContextElement::segment, names);
    // Descending order puts typed members before explicit ones within a dimension. Members that
    // tie stay in the order collected, scenario before segment. Sorting must precede the key,
    // which would otherwise depend on the order in the document.
    std::ranges::stable_sort(m_members, std::greater(), sortKeyOf);

    for (const DimensionMember& member : m_members)
        appendKeyText(member, m_dimensionKey);
    m_dimensionKey.shrink_to_fit();
}

bool Context::collectMembersOf(const InstancePart* part, ContextElement container, NamePool& names) {
    // A missing part holds nothing foreign and therefore counts as dimensional.
    if (!part)
        return true;
    bool onlyMembers = true;
    // A foreign element only clears the result; the loop goes on, so members beside it are still
    // collected.
    for (const DOMElement& child : ChildElements(*part->getElement())) {
        if (isDimensionMember(child))
            m_members.emplace_back(child, container, names);
        else
            onlyMembers = false;
    }
    return onlyMembers;
}

void Context::removeFactsOfConcept(const Fact& fact) {
    m_facts.remove(fact.getQName());
}

const QualifiedName* Context::getExplicitMember(const QualifiedName& dimension) const {
    for (const DimensionMember& member : m_members)
        if (!member.isTyped() && member.getDimension() == dimension)
            return &member.getMember();
    return nullptr;
}

// If a dimension occurs twice, the greatest text wins because of the descending order. Texts are
// compared as characters: of "42" and "7", this returns "7".
const std::u16string* Context::getTypedMemberText(const QualifiedName& dimension) const {
    for (const DimensionMember& member : m_members)
        if (member.isTyped() && member.getDimension() == dimension)
            return &member.getTypedText();
    return nullptr;
}

std::vector<QualifiedName> Context::getExplicitMembers(const QualifiedName& dimension) const {
    std::vector<QualifiedName> names;
    for (const DimensionMember& member : m_members)
        if (!member.isTyped() && member.getDimension() == dimension)
            names.push_back(member.getMember());
    return names;
}

std::vector<QualifiedName> Context::getDimensionsWithTypedText(std::u16string_view text) const {
    std::vector<QualifiedName> dimensions;
    for (const DimensionMember& member : m_members)
        if (member.isTyped() && member.getTypedText() == text)
            dimensions.push_back(member.getDimension());
    return dimensions;
}

// Equal ids settle the matter at once. Otherwise a context with one member precedes one with two,
// whatever their keys. The key does not record the container, so the same member in a segment and
// in a scenario compares equal here.
int Context::compareDimensions(const Context& other) const {
    if (getNameText() == other.getNameText())
        return 0;
    if (m_members.size() != other.m_members.size())
        return m_members.size() < other.m_members.size() ? -1 : 1;
    return compareLongTexts(m_dimensionKey, other.m_dimensionKey);
}

// The first part that differs decides. Equal ids only make the dimensions equal; period, entity
// and scenario are still compared.
int Context::compare(const Context& other) const {
    if (const int order = compareDimensions(other))
        return order;
    if (const int order = compareParts(m_period, other.m_period))
        return order;
    if (const int order = compareParts(m_entity, other.m_entity))
        return order;
    return compareParts(m_scenario, other.m_scenario);
}

// An object of another class makes the cast null and is unequal.
bool Context::isEqual(const XmlBasedObject& other) const {
    const auto* context = dynamic_cast<const Context*>(&other);
    return context && compare(*context) == 0;
}

void Context::accept(IInstancePartHandler& handler, ProcessingContext& context) {
    handler.handleContext(*this, context);
}

void Context::accept(IValidatingInstancePartHandler& handler, ProcessingContext& context) const {
    handler.handleContext(*this, context);
}

void Context::acceptAll(IValidatingInstancePartHandler& handler, ProcessingContext& context) const {
    accept(handler, context);
    // The pointers have three different types, so the list must name their common base. Parts that
    // are not set are skipped.
    for (const InstancePart* part : std::initializer_list<const InstancePart*>{m_period, m_entity, m_scenario})
        if (part)
            part->acceptAll(handler, context);
}

} // namespace tarmeko_7_43
