#pragma once

#include "reader/Core/Parser/NameTables.h"

#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/util/SecurityManager.hpp>

#include <map>
#include <string>
#include <vector>

namespace tarmeko_7_43 {

/// A DOM parser for documents from outside. It opens nothing that its entity resolver does not serve, and what would
/// cost time or memory out of all proportion to its size is a fatal error.
class GuardedParser : public xercesc::XercesDOMParser {
public:
    /// The pool, or null, must outlive the parser.
    explicit GuardedParser(xercesc::XMLGrammarPool* pool);

    // Xerces does not count what it expands within the DTD itself. So until the DTD ends, an entity that is long or
    // made of others stands for itself, and Xerces refuses it as recursive.
    void startIntSubset() override;
    void entityDecl(const xercesc::DTDEntityDecl& declaration, bool isParameter, bool isIgnored) override;
    void endIntSubset() override;

    void startDocument() override;
    void attDef(const xercesc::DTDElementDecl& element, const xercesc::DTDAttDef& attribute, bool isIgnored) override;

    /// Xerces builds the DOM's definition of an element anew from all its defaults at each of its attribute lists, at
    /// a cost that grows with the square of their number, and only the last one counts. So that waits until the DTD
    /// has ended, and then is done once an element.
    void endAttList(const xercesc::DTDElementDecl& element) override;
    void endExtSubset() override;

    /// Lets the element hold anything. Content is for the schemas to judge, and Xerces would compile the DTD's model
    /// into an automaton: a short one can take for ever, and a long one overflows the stack.
    void elementDecl(const xercesc::DTDElementDecl& declaration, bool isIgnored) override;

protected:
    /// To be called at every start tag, before anything is built for it.
    void guardStartTag(const xercesc::XMLElementDecl& declaration, unsigned int uriId, const XMLCh* prefix,
                       const xercesc::RefVectorOf<xercesc::XMLAttr>& attributes, XMLSize_t attributeCount);

private:
    void countDeclaration();
    void defineListedElements();
    [[noreturn]] void refuse(std::string reason) const;

    struct WithheldEntity {
        xercesc::DTDEntityDecl* declaration;
        std::u16string value;
    };

    xercesc::SecurityManager m_limits;
    std::vector<WithheldEntity> m_withheld;
    bool m_inInternalSubset = false;
    /// In the order of their first attribute list.
    std::vector<const xercesc::DTDElementDecl*> m_listedElements;

    /// The characters that the DTD's attribute lists may add to an element, by its local name, and to those so far.
    std::map<std::u16string, std::size_t, std::less<>> m_defaultsLength;
    std::size_t m_defaultedLength = 0;
    std::size_t m_declarationCount = 0;

    UndeclaredElements m_undeclaredElements;
    DocumentNames m_documentNames;
};

} // namespace tarmeko_7_43
