/*
 * Reads an XML Schema type definition once, in `resolve`, and answers questions about its name,
 * base and content from the stored result. `resolve` expects a fresh object: it does not clear a
 * base or choice found earlier.
 */
#include "reader/Core/Taxonomy/Type.h"

#include "reader/Core/Text/StandardUris.h"
#include "reader/Core/Xml/Dom.h"
#include "reader/Core/Xml/XsdValues.h"

#include <algorithm>

namespace tarmeko_7_43 {

namespace {

constexpr std::u16string_view numericItemTypes[] = {
    u"decimalItemType",
    u"floatItemType",
    u"doubleItemType",
    u"integerItemType",
    u"nonPositiveIntegerItemType",
    u"negativeIntegerItemType",
    u"longItemType",
    u"intItemType",
    u"shortItemType",
    u"byteItemType",
    u"nonNegativeIntegerItemType",
    u"unsignedLongItemType",
    u"unsignedIntItemType",
    u"unsignedShortItemType",
    u"unsignedByteItemType",
    u"positiveIntegerItemType",
    u"monetaryItemType",
    u"sharesItemType",
    u"pureItemType",
    u"fractionItemType",
};

std::u16string_view tagOf(const DOMElement& element) {
    return element.getTagName();
}

} // namespace

void Type::resolve(const DOMElement* definition, std::u16string_view namespaceURI) {
    m_definition = definition;
    // Without a definition the defaults stay: simple, not numeric, no choice.
    if (!definition)
        return;
    m_name = {namespaceURI, attributeOf(*definition, u"name")};
    m_simple = tagOf(*definition) == u"simpleType" || findChildElement(*definition, u"simpleContent");
    if (const DOMElement* model = definition->getFirstElementChild())
        readContentModel(*model);
    // Must follow `readContentModel`, because `isItemType` also looks at the base type that is
    // read there.
    m_numeric = std::ranges::any_of(numericItemTypes, [&](std::u16string_view name) { return isItemType(name); });
}

// For a `simpleContent` whose first child is a `restriction` with base `xbrli:monetaryItemType`,
// that base is stored and the type counts as monetary. For a `choice` with `maxOccurs="unbounded"`
// whose first child refers to `p:x.head`, the choice is repeatable and `p:x.head` its head. An
// empty model changes nothing.
void Type::readContentModel(const DOMElement& model) {
    const DOMElement* first = model.getFirstElementChild();
    if (!first)
        return;
    if (tagOf(model).ends_with(u"choice")) {
        if (const std::u16string_view head = attributeOf(*first, u"ref"); head.ends_with(u".head")) {
            m_choice = attributeOf(model, u"maxOccurs") == u"unbounded" ? Choice::repeatable : Choice::single;
            m_choiceHead = {head, *first};
        }
    } else if (tagOf(*first) == u"restriction") {
        m_baseType = {attributeOf(*first, u"base"), *first};
    }
}

bool Type::hasName(std::u16string_view namespaceURI, std::u16string_view localName) const {
    return m_definition && m_name.is(namespaceURI, localName);
}

bool Type::isItemType(std::u16string_view localName) const {
    return m_name.is(ns::xbrli, localName) || m_baseType.is(ns::xbrli, localName);
}

bool Type::isMixed() const {
    return m_definition && parseXsdBoolean(attributeOf(*m_definition, u"mixed"));
}

} // namespace tarmeko_7_43
