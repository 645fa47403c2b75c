/*
 * Passes grammar lookups on to the shared pool and splits URI numbers in two: those up to
 * m_sharedCount belong to the shared table, higher ones to this parser's own.
 */
#include "reader/Core/Parser/GrammarPoolView.h"

namespace tarmeko_7_43 {

GrammarPoolView::GrammarPoolView(xercesc::XMLGrammarPool& shared)
    : XMLGrammarPoolImpl(xercesc::XMLPlatformUtils::fgMemoryManager), m_shared(shared),
      m_uris(*shared.getURIStringPool()) {}

xercesc::Grammar* GrammarPoolView::retrieveGrammar(xercesc::XMLGrammarDescription* description) {
    return m_shared.retrieveGrammar(description);
}

xercesc::RefHashTableOfEnumerator<xercesc::Grammar> GrammarPoolView::getGrammarEnumerator() const {
    return m_shared.getGrammarEnumerator();
}

xercesc::XSModel* GrammarPoolView::getXSModel(bool& changed) {
    return m_shared.getXSModel(changed);
}

unsigned int GrammarPoolView::UriTable::addOrFind(const XMLCh* uri) {
    const unsigned int known = getId(uri);
    // With 10 shared strings, the first new URI gets 1 in its own table and 11 outside.
    return known != 0 ? known : m_sharedCount + XMLStringPool::addOrFind(uri);
}

unsigned int GrammarPoolView::UriTable::getId(const XMLCh* uri) const {
    // The own table answers 0 for an unknown URI, so its numbers must start at 1.
    if (const unsigned int own = XMLStringPool::getId(uri))
        return m_sharedCount + own;
    return m_shared.exists(uri) ? m_shared.getId(uri) : 0; // A locked table's getId() never answers 0.
}

const XMLCh* GrammarPoolView::UriTable::getValueForId(unsigned int id) const {
    return id <= m_sharedCount ? m_shared.getValueForId(id) : XMLStringPool::getValueForId(id - m_sharedCount);
}

} // namespace tarmeko_7_43
