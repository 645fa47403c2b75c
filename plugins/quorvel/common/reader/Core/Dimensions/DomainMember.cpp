/*
 * A node that takes further members as children, so a tree can be of any depth, and that hands
 * itself to the handler's member callback.
 */
#include "reader/Core/Dimensions/DomainMember.h"

#include "reader/Core/Context/ProcessingContext.h"
#include "reader/Core/Text/StringConverter.h"

#include <ostream>

namespace tarmeko_7_43 {

void DomainMember::addChild(DimensionalXmlBasedObject& child, ProcessingContext& context) {
    // The log line depends on the result of appendChild, so a child that was not appended leaves
    // no trace here.
    if (appendChild<DomainMember>(child, "DomainMember", "DomainMember", context))
        context.logDebug("DIM:        [", getRole(), "] Domain member '", child.getConceptName(),
                         "' -> Domain member '", getConceptName(), "'.");
}

void DomainMember::dump(unsigned level, std::ostream& out) const {
    // The output ends without a line break, which is left to the caller.
    writeIndent(level, out) << "DomainMember "
                            << toCString(getQName().toString(), "Domain Member Id", "DomainMember::dump")
                            << ", usable = " << (m_usable ? "true" : "false");
}

void DomainMember::accept(ITaxonomyPartHandler& handler, ProcessingContext& context) {
    handler.handleDomainMember(*this, context);
}

void DomainMember::accept(IValidatingTaxonomyPartHandler& handler, ProcessingContext& context) const {
    handler.handleDomainMember(*this, context);
}

} // namespace tarmeko_7_43
