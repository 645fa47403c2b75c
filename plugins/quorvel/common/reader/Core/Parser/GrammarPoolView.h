#pragma once

#include <xercesc/framework/XMLGrammarPoolImpl.hpp>
#include <xercesc/util/StringPool.hpp>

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
    xercesc::XMLStringPool* getURIStringPool() override { return &m_uris; }

private:
    /// Goes on where the shared table ends, since the grammars know a namespace by its number there. A copy would
    /// cost more than a small filing's parse: Xerces keeps an entry for each concept in that table as well.
    class UriTable final : public xercesc::XMLStringPool {
    public:
        explicit UriTable(const XMLStringPool& shared) : m_shared(shared), m_sharedCount(shared.getStringCount()) {}

        unsigned int addOrFind(const XMLCh* uri) override;
        /// 0 for a URI that is not there.
        unsigned int getId(const XMLCh* uri) const override;
        const XMLCh* getValueForId(unsigned int id) const override;
        bool exists(const XMLCh* uri) const override { return getId(uri) != 0; }
        bool exists(unsigned int id) const override { return id != 0 && id <= getStringCount(); }
        unsigned int getStringCount() const override { return m_sharedCount + XMLStringPool::getStringCount(); }

    private:
        const XMLStringPool& m_shared;
        unsigned int m_sharedCount;
    };

    xercesc::XMLGrammarPool& m_shared;
    UriTable m_uris;
};

} // namespace tarmeko_7_43
