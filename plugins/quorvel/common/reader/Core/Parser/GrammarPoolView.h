#pragma once

#include <xercesc/framework/XMLGrammarPoolImpl.hpp>

namespace tarmeko_7_43 {

/// One parser's access to a locked grammar pool, with a table of namespace URIs of its own.
///
/// A parser enters every namespace that it meets into its pool's table, and nothing ever leaves it. In a pool that
/// lives as long as the process, each document could leave behind whatever it liked.
class GrammarPoolView final : public xercesc::XMLGrammarPoolImpl {
public:
    /// The pool must outlive the view.
    explicit GrammarPoolView(xercesc::XMLGrammarPool& shared);

    bool cacheGrammar(xercesc::Grammar*) override { return false; }
    xercesc::Grammar* retrieveGrammar(xercesc::XMLGrammarDescription* description) override;
    xercesc::RefHashTableOfEnumerator<xercesc::Grammar> getGrammarEnumerator() const override;
    xercesc::XSModel* getXSModel(bool& changed) override;

private:
    xercesc::XMLGrammarPool& m_shared;
};

} // namespace tarmeko_7_43
