/*
 * A concept together with the terms under which a hypercube applies to it; members appended below
 * it are the ones that Hypercube::complete later turns into heirs with the same terms.
 */
#include "reader/Core/Dimensions/PrimaryItem.h"

#include "reader/Core/Context/ProcessingContext.h"
#include "reader/Core/Dimensions/DomainMember.h"
#include "reader/Core/Text/StringConverter.h"

#include <ostream>

namespace tarmeko_7_43 {

void PrimaryItem::addChild(DimensionalXmlBasedObject& child, ProcessingContext& context) {
    if (appendChild<DomainMember>(child, "Primary", "DomainMember", context))
        context.logDebug("DIM:        [", getRole(), "] Domain member '", child.getConceptName(), "' -> Primary Item '",
                         getConceptName(), "'.");
}

void PrimaryItem::dump(unsigned level, std::ostream& out) const {
    // The relation is left out because Hypercube::dump lists the items under a heading for each
    // relation. That caller also adds the line break.
    writeIndent(level, out) << "PrimaryItem "
                            << toCString(getQName().toString(), "Primary Item Id", "PrimaryItem::dump")
                            << ", contextElement = " << toString(getContextElement())
                            << ", closed = " << (isClosed() ? "true" : "false");
}

void PrimaryItem::accept(ITaxonomyPartHandler& handler, ProcessingContext& context) {
    handler.handlePrimaryItem(*this, context);
}

void PrimaryItem::accept(IValidatingTaxonomyPartHandler& handler, ProcessingContext& context) const {
    handler.handlePrimaryItem(*this, context);
}

// Visits the item before its children. The entries that a hypercube creates for heirs are built
// without children, so for them this equals accept.
void PrimaryItem::acceptAll(IValidatingTaxonomyPartHandler& handler, ProcessingContext& context) const {
    accept(handler, context);
    for (const DimensionalXmlBasedObject* child : getChildren())
        child->acceptAll(handler, context);
}

} // namespace tarmeko_7_43
