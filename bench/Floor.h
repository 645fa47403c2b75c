#pragma once

#include "xerces/XercesGuard.h"

#include <xercesc/framework/XMLGrammarPoolImpl.hpp>

#include <string>

namespace vexo::bench {

/// What Xerces alone needs for the same bytes. A document that it finds fault with is a std::runtime_error.
class Floor {
public:
    /// Compiles the schemas that the grown archive holds.
    Floor();

    /// One validating DOM parse. Safe to call from any thread.
    void run(std::string document);

    /// Parses the linkbases that the filings' two entry points reach.
    void parseLinkbases();

private:
    XercesGuard m_xerces;
    xercesc::XMLGrammarPoolImpl m_grammars;
};

} // namespace vexo::bench
