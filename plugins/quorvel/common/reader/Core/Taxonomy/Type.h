#pragma once

#include "reader/Core/Xml/QualifiedName.h"

#include <xercesc/dom/DOMElement.hpp>

#include <string_view>

namespace tarmeko_7_43 {

/// What the reader knows of a concept's XML Schema type: its definition and the base of one restriction step.
/// Longer derivations are not followed, and a restriction is seen only where its tag is written without a prefix.
class Type {
public:
    /// `definition` is the `simpleType` or `complexType` element; with null the type stays unresolved.
    void resolve(const xercesc::DOMElement* definition, std::u16string_view namespaceURI);

    /// Null while unresolved.
    const xercesc::DOMElement* getTypeDefinition() const { return m_definition; }
    /// Empty for an anonymous type.
    std::u16string_view getName() const { return m_name.getLocalName(); }
    std::u16string_view getNamespaceURI() const { return m_name.getNamespaceUri(); }
    /// The base that the type's content restricts; empty if there is none.
    const QualifiedName& getBaseType() const { return m_baseType; }
    bool hasName(std::u16string_view namespaceURI, std::u16string_view localName) const;

    /// Each holds for the XBRL item type itself and for a type that restricts it directly.
    bool isNumericItemType() const { return m_numeric; }
    bool isMonetaryItemType() const { return isItemType(u"monetaryItemType"); }
    bool isPureItemType() const { return isItemType(u"pureItemType"); }
    bool isSharesItemType() const { return isItemType(u"sharesItemType"); }
    bool isBooleanItemType() const { return isItemType(u"booleanItemType"); }
    bool isFractionItemType() const { return isItemType(u"fractionItemType"); }
    /// Also holds where the name of the base type only contains "fractionItemType".
    bool isFraction() const {
        return isFractionItemType() || m_baseType.getLocalName().find(u"fractionItemType") != std::u16string::npos;
    }

    /// Whether the content is simple; true while unresolved.
    bool isSimple() const { return m_simple; }
    bool isMixed() const;

    /// Whether the content is a choice over a ".head" element that may occur once, or any number of times.
    bool isChoice() const { return m_choice == Choice::single; }
    bool isRepeatableChoice() const { return m_choice == Choice::repeatable; }
    /// That element; empty for any other content.
    const QualifiedName& getChoiceHead() const { return m_choiceHead; }

    /// Types are equal when they have the same name. An unresolved type equals none, not even itself.
    bool operator==(const Type& other) const { return m_definition && other.m_definition && m_name == other.m_name; }

private:
    enum class Choice { none, single, repeatable };

    void readContentModel(const xercesc::DOMElement& model);
    bool isItemType(std::u16string_view localName) const;

    const xercesc::DOMElement* m_definition = nullptr;
    QualifiedName m_name;
    QualifiedName m_baseType;
    QualifiedName m_choiceHead;
    Choice m_choice = Choice::none;
    bool m_simple = true;
    bool m_numeric = false;
};

} // namespace tarmeko_7_43
