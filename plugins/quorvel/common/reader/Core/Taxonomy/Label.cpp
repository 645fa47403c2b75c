/*
 * Reads the text and language of a label resource and shows it to taxonomy handlers, first as a
 * resource and then as a label.
 */
#include "reader/Core/Taxonomy/Label.h"

#include "reader/Core/Context/ProcessingContext.h"
#include "reader/Core/Text/StandardUris.h"
#include "reader/Core/Xml/Dom.h"

namespace tarmeko_7_43 {

void Label::read(const DOMElement& element, ProcessingContext& context) {
    Resource::read(element, context);
    m_text = textContentOf(element);
    m_lang = attributeOf(element, ns::xml, u"lang");
    context.logDebug("Label-Instanz mit Wert '", m_text, "' und Label '", getLabel(), "' erzeugt.");
}

void Label::accept(ITaxonomyPartHandler& handler, ProcessingContext& context) {
    // A handler that acts in both operations sees the same label twice.
    handler.handleResource(*this, context);
    handler.handleLabel(*this, context);
}

void Label::accept(IValidatingTaxonomyPartHandler& handler, ProcessingContext& context) const {
    handler.handleResource(*this, context);
    handler.handleLabel(*this, context);
}

} // namespace tarmeko_7_43
