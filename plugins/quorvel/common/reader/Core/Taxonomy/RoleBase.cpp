/*
 * Collects the definition text and the `usedOn` names from the descendants of a role's element.
 */
#include "reader/Core/Taxonomy/RoleBase.h"

#include "reader/Core/Text/StandardUris.h"
#include "reader/Core/Xml/Dom.h"

namespace tarmeko_7_43 {

void RoleBase::read(const DOMElement& element, ProcessingContext& /*context*/) {
    // With several definitions the last one wins; with none the text stays empty.
    for (const DOMElement* definition : findDescendantElements(element, ns::link, u"definition"))
        m_definition = textContentOf(*definition);
    for (const DOMElement* usedOn : findDescendantElements(element, ns::link, u"usedOn"))
        m_usedOn.emplace(textContentOf(*usedOn), *usedOn);
}

} // namespace tarmeko_7_43
