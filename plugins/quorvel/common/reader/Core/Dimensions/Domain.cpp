/*
 * The node at the top of a member tree: it takes members as children and hands itself to handlers.
 * Once the tree is linked, complete gathers the concepts usable in it, so that hasUsableMember
 * needs only one set lookup.
 */
#include "reader/Core/Dimensions/Domain.h"

#include "reader/Core/Context/ProcessingContext.h"
#include "reader/Core/Dimensions/DomainMember.h"
#include "reader/Core/Text/StringConverter.h"

#include <ostream>

namespace tarmeko_7_43 {

void Domain::addChild(DimensionalXmlBasedObject& child, ProcessingContext& context) {
    if (appendChild<DomainMember>(child, "Domain", "DomainMember", context))
        context.logDebug("DIM:\t\t [", getRole(), "] Domain member '", child.getConceptName(), "' -> Domain '",
                         getConceptName(), "'.");
}

void Domain::complete() {
    // Climbs from the member's parent to this domain and looks for the same concept, compared by
    // address. In domain -> A -> B -> A the lower A is found. The climb ends only at this domain,
    // so the member must be a descendant.
    const auto isBelowItself = [this](const DimensionalXmlBasedObject& member) {
        for (const auto* above = member.getParent(); above != this; above = above->getParent())
            if (&above->getConcept() == &member.getConcept())
                return true;
        return false;
    };
    forEachDescendant([&](const DimensionalXmlBasedObject& member) {
        // The upper occurrence decides: if that A is not usable, a usable A beneath it does not
        // count.
        if (member.isUsable() && !isBelowItself(member))
            m_usableMembers.insert(&member.getConcept());
    });
}

void Domain::dump(unsigned level, std::ostream& out) const {
    writeIndent(level, out) << "Domain " << toCString(getQName().toString(), "Domain Id", "Domain::dump")
                            << ", usable = " << (m_usable ? "true" : "false");
}

void Domain::accept(ITaxonomyPartHandler& handler, ProcessingContext& context) {
    handler.handleDomain(*this, context);
}

void Domain::accept(IValidatingTaxonomyPartHandler& handler, ProcessingContext& context) const {
    handler.handleDomain(*this, context);
}

} // namespace tarmeko_7_43
