#pragma once

#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/util/SecurityManager.hpp>

#include <string>
#include <vector>

namespace tarmeko_7_43 {

/// A DOM parser for documents from outside. It opens nothing that its entity resolver does not serve, and entities that
/// would multiply a document are a fatal error.
class GuardedParser : public xercesc::XercesDOMParser {
public:
    /// The pool, or null, must outlive the parser.
    explicit GuardedParser(xercesc::XMLGrammarPool* pool);

    // Xerces does not count what it expands within the DTD itself. So until the DTD ends, an entity that is long or
    // made of others stands for itself, and Xerces refuses it as recursive.
    void startIntSubset() override;
    void entityDecl(const xercesc::DTDEntityDecl& declaration, bool isParameter, bool isIgnored) override;
    void endIntSubset() override;

private:
    struct WithheldEntity {
        xercesc::DTDEntityDecl* declaration;
        std::u16string value;
    };

    xercesc::SecurityManager m_limits;
    std::vector<WithheldEntity> m_withheld;
};

} // namespace tarmeko_7_43
