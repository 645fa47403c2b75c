/*
 * Reads the text and language of a footnote and passes it to instance handlers.
 */
#include "reader/Core/Taxonomy/Footnote.h"

#include "reader/Core/Text/StandardUris.h"
#include "reader/Core/Xml/Dom.h"

namespace tarmeko_7_43 {

void Footnote::read(const DOMElement& element, ProcessingContext& context) {
    Resource::read(element, context);
    // The text is a string of its own, while the language is a view whose characters must outlive
    // the footnote.
    m_text = textContentOf(element);
    m_lang = attributeOf(element, ns::xml, u"lang");
}

void Footnote::accept(IInstancePartHandler& handler, ProcessingContext& context) {
    handler.handleFootnote(*this, context);
}

void Footnote::accept(IValidatingInstancePartHandler& handler, ProcessingContext& context) const {
    handler.handleFootnote(*this, context);
}

} // namespace tarmeko_7_43
