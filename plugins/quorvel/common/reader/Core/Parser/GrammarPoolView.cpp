#include "reader/Core/Parser/GrammarPoolView.h"

#include <xercesc/util/StringPool.hpp>

namespace tarmeko_7_43 {

GrammarPoolView::GrammarPoolView(xercesc::XMLGrammarPool& shared)
    : XMLGrammarPoolImpl(xercesc::XMLPlatformUtils::fgMemoryManager), m_shared(shared) {
    // The grammars know a namespace by its number in the table, so those stay the same.
    const xercesc::XMLStringPool& known = *shared.getURIStringPool();
    for (unsigned int id = 1, last = known.getStringCount(); id <= last; ++id)
        getURIStringPool()->addOrFind(known.getValueForId(id));
}

xercesc::Grammar* GrammarPoolView::retrieveGrammar(xercesc::XMLGrammarDescription* description) {
    return m_shared.retrieveGrammar(description);
}

xercesc::RefHashTableOfEnumerator<xercesc::Grammar> GrammarPoolView::getGrammarEnumerator() const {
    return m_shared.getGrammarEnumerator();
}

xercesc::XSModel* GrammarPoolView::getXSModel(bool& changed) {
    return m_shared.getXSModel(changed);
}

} // namespace tarmeko_7_43
