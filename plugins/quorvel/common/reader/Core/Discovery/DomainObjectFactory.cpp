/*
 * Holds the table that maps tags to the classes of taxonomy parts, and the one factory that works
 * on it. The factory looks a tag up, creates the object and lets it read its element;
 * ElementHandlers.cpp calls it with either the local name or one of the tags from the header.
 */
#include "reader/Core/Discovery/DomainObjectFactory.h"

#include "reader/Core/Taxonomy/Arc.h"
#include "reader/Core/Taxonomy/ArcRole.h"
#include "reader/Core/Taxonomy/ArcRoleRef.h"
#include "reader/Core/Taxonomy/CalculationLink.h"
#include "reader/Core/Taxonomy/Concept.h"
#include "reader/Core/Taxonomy/DefinitionLink.h"
#include "reader/Core/Taxonomy/ElementDefinition.h"
#include "reader/Core/Taxonomy/Footnote.h"
#include "reader/Core/Taxonomy/Label.h"
#include "reader/Core/Taxonomy/LabelLink.h"
#include "reader/Core/Taxonomy/Link.h"
#include "reader/Core/Taxonomy/Linkbase.h"
#include "reader/Core/Taxonomy/Locator.h"
#include "reader/Core/Taxonomy/PresentationLink.h"
#include "reader/Core/Taxonomy/Reference.h"
#include "reader/Core/Taxonomy/ReferenceLink.h"
#include "reader/Core/Taxonomy/Role.h"
#include "reader/Core/Taxonomy/RoleRef.h"

namespace tarmeko_7_43 {
namespace {

using Factory = DomainObjectFactory<TaxonomyPart>;

// Each local name that is routed to handlePart needs a row here, or create returns null for it.
// Several tags may share a class: all seven arc tags make an Arc, and footnote links and custom
// links both make a Link. The search takes the first row that fits, so a second row with the same
// tag would never be reached.
constexpr Factory::Creator taxonomyParts[] = {
    Factory::creator<Concept>(u"element"),
    Factory::creator<ElementDefinition>(tags::elementDefinition),
    Factory::creator<Role>(u"roleType"),
    Factory::creator<ArcRole>(u"arcroleType"),

    Factory::creator<Linkbase>(u"linkbase"),
    Factory::creator<RoleRef>(u"roleRef"),
    Factory::creator<ArcRoleRef>(u"arcroleRef"),

    Factory::creator<CalculationLink>(u"calculationLink"),
    Factory::creator<DefinitionLink>(u"definitionLink"),
    Factory::creator<LabelLink>(u"labelLink"),
    Factory::creator<PresentationLink>(u"presentationLink"),
    Factory::creator<ReferenceLink>(u"referenceLink"),
    Factory::creator<Link>(u"footnoteLink"),
    Factory::creator<Link>(tags::customLink),

    Factory::creator<Arc>(u"calculationArc"),
    Factory::creator<Arc>(u"definitionArc"),
    Factory::creator<Arc>(u"labelArc"),
    Factory::creator<Arc>(u"presentationArc"),
    Factory::creator<Arc>(u"referenceArc"),
    Factory::creator<Arc>(u"footnoteArc"),
    Factory::creator<Arc>(tags::customArc),

    Factory::creator<Locator>(u"loc"),
    Factory::creator<Label>(u"label"),
    Factory::creator<Reference>(u"reference"),
    Factory::creator<Footnote>(u"footnote"),
};

} // namespace

const DomainObjectFactory<TaxonomyPart>& getTaxonomyPartFactory() {
    // Built at compile time over a table with static storage, so the table outlives it and no
    // initialization order matters.
    static constexpr Factory factory(taxonomyParts, XmlBasedObject::Registration::taxonomy);
    return factory;
}

} // namespace tarmeko_7_43
