/*
 * Keeps a document from costing far more than its size suggests. While the DTD is read, entity
 * values that could multiply are swapped for self-references, attribute definitions are put off,
 * and declarations are counted. When the internal subset ends, the values return and the
 * definitions are made, with a second round after an external one. At start tags guardStartTag
 * tends the name tables and adds up defaults. The limits tested here end in refuse, whose
 * exception breaks off the parse, so startDocument clears what an earlier one left.
 */
#include "reader/Core/Parser/GuardedParser.h"

#include "reader/Core/Parser/ScannerStates.h"
#include "reader/Core/Text/TarmekoException.h"
#include "reader/Core/Text/Unicode.h"

#include <xercesc/validators/DTD/DTDAttDef.hpp>
#include <xercesc/validators/DTD/DTDElementDecl.hpp>
#include <xercesc/validators/DTD/DTDEntityDecl.hpp>

#include <algorithm>

namespace tarmeko_7_43 {
namespace {

/// For a whole document. Xerces' own limit of 50,000 lets one long entity be repeated until memory runs out.
constexpr XMLSize_t entityExpansionLimit = 100;

/// For a whole document, in characters. Xerces has none, and copies every default into every element.
constexpr std::size_t defaultedLengthLimit = 100'000;

// The DOM compares each attribute of an element, and each declaration of the DTD, with those before it.
constexpr XMLSize_t attributeLimit = 1000;
constexpr std::size_t declarationLimit = 1000;

/// Namespace, prefix, local and qualified name.
constexpr std::size_t namesPerNode = 4;

// Up to 100 characters without a reference pass; a single & or % is enough to hold a value back,
// however short it is.
bool canMultiply(std::u16string_view entityValue) {
    constexpr std::size_t harmlessLength = 100;
    return entityValue.size() > harmlessLength || entityValue.find_first_of(u"&%") != entityValue.npos;
}

} // namespace

GuardedParser::GuardedParser(xercesc::XMLGrammarPool* pool)
    : XercesDOMParser(nullptr, xercesc::XMLPlatformUtils::fgMemoryManager, pool) {
    m_limits.setEntityExpansionLimit(entityExpansionLimit);
    setSecurityManager(&m_limits);
    // Without this, Xerces would open an entity itself whenever the resolver returns null.
    setDisableDefaultEntityResolution(true);
}

void GuardedParser::startIntSubset() {
    XercesDOMParser::startIntSubset();
    m_inInternalSubset = true;
    m_withheld.clear(); // A parse that failed may have left some.
}

void GuardedParser::entityDecl(const xercesc::DTDEntityDecl& declaration, bool isParameter, bool isIgnored) {
    countDeclaration();
    // The base class goes first, so that it still sees the true value.
    XercesDOMParser::entityDecl(declaration, isParameter, isIgnored);
    if (isIgnored || !canMultiply(toView(declaration.getValue())))
        return;
    auto& entity = const_cast<xercesc::DTDEntityDecl&>(declaration);
    m_withheld.push_back({&entity, entity.getValue()});
    const std::u16string reference = (isParameter ? u'%' : u'&') + std::u16string(entity.getName()) + u';';
    // An entity named a now holds a reference to itself, until endIntSubset puts the saved value
    // back.
    entity.setValue(reference.c_str());
}

void GuardedParser::endIntSubset() {
    for (const auto& [declaration, value] : m_withheld)
        declaration->setValue(value.c_str());
    m_withheld.clear();
    XercesDOMParser::endIntSubset();
    m_inInternalSubset = false;
    defineListedElements();
}

void GuardedParser::endExtSubset() {
    XercesDOMParser::endExtSubset();
    defineListedElements();
}

void GuardedParser::startDocument() {
    XercesDOMParser::startDocument();
    m_undeclaredElements.release();
    m_documentNames.reset();
    m_defaultsLength.clear();
    m_defaultedLength = 0;
    m_declarationCount = 0;
    m_inInternalSubset = false;
    m_listedElements.clear();
}

void GuardedParser::attDef(const xercesc::DTDElementDecl& element, const xercesc::DTDAttDef& attribute,
                           bool isIgnored) {
    countDeclaration();
    XercesDOMParser::attDef(element, attribute, isIgnored);
    // Counts name and default value: lang with the default de adds 6. Elements that differ only in
    // their prefix share one sum.
    m_defaultsLength[element.getBaseName()] +=
        toView(attribute.getFullName()).size() + toView(attribute.getValue()).size();
}

void GuardedParser::endAttList(const xercesc::DTDElementDecl& element) {
    if (m_inInternalSubset)
        fInternalSubset.append(u'>'); // As the base class does for the document type's text.
    if (std::find(m_listedElements.begin(), m_listedElements.end(), &element) == m_listedElements.end())
        m_listedElements.push_back(&element);
}

// An element with lists in both subsets is defined twice, the second time with the defaults of
// both, as the list is emptied in between.
void GuardedParser::defineListedElements() {
    for (const xercesc::DTDElementDecl* element : m_listedElements)
        XercesDOMParser::endAttList(*element);
    m_listedElements.clear();
}

void GuardedParser::elementDecl(const xercesc::DTDElementDecl& declaration, bool isIgnored) {
    countDeclaration();
    auto& element = const_cast<xercesc::DTDElementDecl&>(declaration);
    element.setModelType(xercesc::DTDElementDecl::Any);
    element.setContentSpec(nullptr);
    XercesDOMParser::elementDecl(element, isIgnored);
}

// Runs ahead of the element filter, so elements that never reach the DOM count toward the limits
// too.
void GuardedParser::guardStartTag(const xercesc::XMLElementDecl& declaration, unsigned int uriId, const XMLCh* prefix,
                                  const xercesc::RefVectorOf<xercesc::XMLAttr>& attributes, XMLSize_t attributeCount) {
    reserveScannerState(*getScanner());
    shortenPrefixSearch(*getScanner(), prefix, uriId, attributes, attributeCount);
    m_undeclaredElements.keepShort(*getScanner());
    // An element with 2 attributes may add 4 * 3 = 12 names.
    m_documentNames.keepShort(*getDocument(), namesPerNode * (1 + attributeCount));

    // Adds the full sum for each element, even where the tag sets the attributes itself. With 500
    // characters of defaults, 200 elements just fit and the 201st is refused.
    if (const auto defaults = m_defaultsLength.find(toView(declaration.getBaseName()));
        defaults != m_defaultsLength.end())
        m_defaultedLength += defaults->second;
    if (m_defaultedLength > defaultedLengthLimit)
        refuse("Die Attributlisten der DTD vergrößern das Dokument um mehr als " +
               std::to_string(defaultedLengthLimit) + " Zeichen.");
    if (attributeCount > attributeLimit)
        refuse("Ein Element hat mehr als " + std::to_string(attributeLimit) + " Attribute.");
}

void GuardedParser::countDeclaration() {
    // The count runs over entities, attributes and elements alike; the 1000th passes.
    if (++m_declarationCount > declarationLimit)
        refuse("Die DTD hat mehr als " + std::to_string(declarationLimit) + " Deklarationen.");
}

void GuardedParser::refuse(std::string reason) const {
    const xercesc::Locator& at = *getScanner()->getLocator();
    throw FatalErrorException(std::move(reason), at.getLineNumber(), at.getColumnNumber(),
                              toUtf8(toView(at.getSystemId())));
}

} // namespace tarmeko_7_43
