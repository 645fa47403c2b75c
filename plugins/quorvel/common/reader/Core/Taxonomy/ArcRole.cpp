/*
 * Reads the definition of an arcrole from its element, decides whether another definition says the
 * same, and hands itself to the handlers that visit a taxonomy.
 */
#include "reader/Core/Taxonomy/ArcRole.h"

#include "reader/Core/Context/ProcessingContext.h"
#include "reader/Core/Xml/Dom.h"

namespace tarmeko_7_43 {

void ArcRole::read(const DOMElement& element, ProcessingContext& context) {
    m_arcroleURI = attributeOf(element, u"arcroleURI");
    RoleBase::read(element, context);

    // `any` is the member's default, so it needs no assignment. An unknown or missing value is
    // logged as an error and also leaves `any`.
    const std::u16string_view cycles = attributeOf(element, u"cyclesAllowed");
    if (cycles == u"undirected")
        m_cyclesAllowed = CyclesAllowed::undirected;
    else if (cycles == u"none")
        m_cyclesAllowed = CyclesAllowed::none;
    else if (cycles != u"any")
        context.logError("Unbekannter Wert fuer cyclesAllowed-Attribut: '", cycles, "'.");
}

bool ArcRole::isEqual(const XmlBasedObject& other) const {
    const auto* arcRole = dynamic_cast<const ArcRole*>(&other);
    // Excluding the object itself lets a search through a list that contains it find only a second
    // definition.
    return arcRole && arcRole != this && getNamespaceURI() == arcRole->getNamespaceURI() &&
           getLocalName() == arcRole->getLocalName() && m_arcroleURI == arcRole->m_arcroleURI &&
           m_cyclesAllowed == arcRole->m_cyclesAllowed && getUsedOn() == arcRole->getUsedOn();
}

void ArcRole::accept(ITaxonomyPartHandler& handler, ProcessingContext& context) {
    handler.handleArcRole(*this, context);
}

void ArcRole::accept(IValidatingTaxonomyPartHandler& handler, ProcessingContext& context) const {
    handler.handleArcRole(*this, context);
}

} // namespace tarmeko_7_43
