/*
 * Completes concepts by looking up, in the taxonomy of the context, the names and elements that
 * were stored when each processor was made. The processors keep references to concepts and
 * elements, which must still exist when `process` runs.
 */
#include "reader/Core/Taxonomy/PostProcessors.h"

#include "reader/Core/Context/ProcessingContext.h"
#include "reader/Core/Taxonomy/Taxonomy.h"
#include "reader/Core/Text/StandardUris.h"

namespace tarmeko_7_43 {

void SetTypePostProcessor::process(ProcessingContext& context) {
    m_concept.setType(context.getTaxonomy()->getTypeDefinition(m_typeName), m_typeName.getNamespaceUri());
}

void SetSubstitutionGroupPostProcessor::process(ProcessingContext& context) {
    m_concept.resolveSubstitutionGroup(context);
}

void AddChildConceptPostProcessor::process(ProcessingContext& context) {
    Taxonomy& taxonomy = *context.getNewTaxonomy();
    const DOMElement* declaration = findAncestorElementNS(m_reference, ns::xsd, u"element");
    // No ancestor, no object for it and an object that is not a concept all give null here.
    auto* tuple = dynamic_cast<Concept*>(taxonomy.getObjectCache().getObject(declaration));
    if (!tuple)
        return;
    if (Concept* child = taxonomy.getConcept(QualifiedName(attributeOf(m_reference, u"ref"), m_reference)))
        tuple->addChild(*child);
}

} // namespace tarmeko_7_43
