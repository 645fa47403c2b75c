/*
 * Keeps the labels of a label link twice: in a map for findLabel, and among the link's resources,
 * which Link resolves and offers to handlers.
 */
#include "reader/Core/Taxonomy/LabelLink.h"

#include "reader/Core/Context/ProcessingContext.h"
#include "reader/Core/Taxonomy/Label.h"
#include "reader/Core/Taxonomy/Lookup.h"
#include "reader/Core/Taxonomy/MultipleOccurrence.h"

namespace tarmeko_7_43 {

void LabelLink::read(const xercesc::DOMElement& element, ProcessingContext& context) {
    Link::read(element, context);
    context.logDebug("LabelLink-Instanz erzeugt.");
}

void LabelLink::addLabel(Label& label, ProcessingContext& context) {
    // try_emplace leaves the first label in place. The report throws, so a duplicate does not
    // reach addResource either. The keys are views, so the texts behind them must outlive the map.
    if (!m_labels.try_emplace({label.getRole(), label.getLabel()}, &label).second)
        reportMultipleOccurrence("class tarmeko_7_43::Label", label.getLabel(), label.getElement(), context);
    addResource(label);
}

const Label* LabelLink::findLabel(std::u16string_view role, std::u16string_view label) const {
    // Role and label must both match; the language plays no part.
    return findOrNull(m_labels, std::pair(role, label));
}

void LabelLink::accept(ITaxonomyPartHandler& handler, ProcessingContext& context) {
    handler.handleLink(*this, context);
    handler.handleLabelLink(*this, context);
}

void LabelLink::accept(IValidatingTaxonomyPartHandler& handler, ProcessingContext& context) const {
    handler.handleLink(*this, context);
    handler.handleLabelLink(*this, context);
}

} // namespace tarmeko_7_43
