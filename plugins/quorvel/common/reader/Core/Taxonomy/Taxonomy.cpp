/*
 * Files the parts read from schemas and linkbases into lookup tables, and hands them out again by
 * name, URI or file name. A part enters through `adopt`, which stores it and lets it call back the
 * handler for its kind. Handlers for linkbases and links record themselves in the context's
 * current document frame, and the handlers for locators, arcs, labels, references and role
 * references look there for their container, so a container has to be adopted before its contents.
 * The tables hold plain pointers into the adopted parts and the stored documents. `buildNetworks`
 * comes last, when the linkbases are complete.
 */
#include "reader/Core/Taxonomy/Taxonomy.h"

#include "reader/Core/Context/ProcessingContext.h"
#include "reader/Core/Taxonomy/Arc.h"
#include "reader/Core/Taxonomy/ArcRole.h"
#include "reader/Core/Taxonomy/ArcRoleRef.h"
#include "reader/Core/Taxonomy/ElementDefinition.h"
#include "reader/Core/Taxonomy/KnownDuplicates.h"
#include "reader/Core/Taxonomy/Label.h"
#include "reader/Core/Taxonomy/LabelLink.h"
#include "reader/Core/Taxonomy/Linkbase.h"
#include "reader/Core/Taxonomy/Locator.h"
#include "reader/Core/Taxonomy/Lookup.h"
#include "reader/Core/Taxonomy/MultipleOccurrence.h"
#include "reader/Core/Taxonomy/Reference.h"
#include "reader/Core/Taxonomy/ReferenceLink.h"
#include "reader/Core/Taxonomy/Role.h"
#include "reader/Core/Taxonomy/RoleRef.h"
#include "reader/Core/Taxonomy/StandardRoles.h"
#include "reader/Core/Text/Names.h"
#include "reader/Core/Text/TarmekoException.h"
#include "reader/Core/Xml/Dom.h"
#include "reader/Core/Xml/VytNodeUserData.h"

#include <algorithm>

namespace tarmeko_7_43 {

namespace {

/// The link that the part stands in. The frame's current link is merely the last one begun, and may be closed.
Link* findEnclosingLink(const XmlBasedObject& part, ProcessingContext& context) {
    // The frame's link is the sole candidate, so the walk up the ancestors merely confirms that it
    // contains the part. For a part that follows a closed link, no ancestor is that link's
    // element, and the result is null.
    Link* link = context.getCurrentFrame().currentLink;
    for (const DOMElement* ancestor = part.getParentElement(); link && ancestor; ancestor = getParentElement(*ancestor))
        if (ancestor == link->getElement())
            return link;
    return nullptr;
}

// A `dynamic_cast` of null gives null, so a resource outside any link and one in a link of another
// kind both end in the exception. A label inside a reference link, for example, is rejected.
template <class LinkOfKind>
LinkOfKind& requireEnclosingLink(const Resource& resource, std::string_view kind, ProcessingContext& context) {
    if (auto* link = dynamic_cast<LinkOfKind*>(findEnclosingLink(resource, context)))
        return *link;
    throw TarmekoException(logText("Ein '", kind, "'-Element wurde unter einem anderen Element als einem '", kind,
                                   "Link'-Element gefunden ", getLocationText(*resource.getElement())));
}

// Entries with equal keys keep their insertion order in a multimap, so the first of the range is
// the definition that was read first.
template <class Definition>
const Definition* findFirst(const Taxonomy::Registry<Definition>& registry, std::u16string_view uri) {
    const auto [first, last] = registry.equal_range(uri);
    return first == last ? nullptr : first->second;
}

} // namespace

Taxonomy::Taxonomy(bool rejectDuplicateConcepts) : m_rejectDuplicateConcepts(rejectDuplicateConcepts) {}

// Members are destroyed in reverse order of declaration: networks and tables go before the adopted
// parts, and the parts before the documents whose elements they point to.
Taxonomy::~Taxonomy() = default;

const Concept* Taxonomy::getConcept(const QualifiedName& name) const {
    return findOrNull(m_conceptIndex, name);
}

Concept* Taxonomy::getConcept(const QualifiedName& name) {
    return findOrNull(m_conceptIndex, name);
}

const DOMElement* Taxonomy::getTypeDefinition(const QualifiedName& name) const {
    return findOrNull(m_typeDefinitions, name);
}

const Role* Taxonomy::findRoleType(std::u16string_view roleURI) const {
    return findFirst(m_roleTypes, roleURI);
}

const ArcRole* Taxonomy::findArcroleType(std::u16string_view arcroleURI) const {
    return findFirst(m_arcroleTypes, arcroleURI);
}

Linkbase* Taxonomy::findLinkbase(std::u16string_view fileName) {
    const auto found = std::ranges::find(m_linkbases, fileName, &Linkbase::getFileName);
    return found == m_linkbases.end() ? nullptr : *found;
}

// Reduces the URI in the same way as `addDocumentUri`; both must keep using `getFileName`, or
// documents already read would not be recognized.
bool Taxonomy::hasDocument(std::u16string_view uri) const {
    return m_documentNames.contains(getFileName(uri));
}

void Taxonomy::addDocumentUri(std::u16string_view uri) {
    m_documentNames.emplace(getFileName(uri));
}

// Concepts come from `m_parts`, which leaves out dropped duplicates. Role types of one URI are all
// offered, since the registry keeps them all.
void Taxonomy::acceptAll(IValidatingTaxonomyPartHandler& handler, ProcessingContext& context) const {
    handler.handleTaxonomy(*this, context);
    for (const Concept* part : m_parts)
        part->acceptAll(handler, context);
    for (const Linkbase* linkbase : m_linkbases)
        linkbase->acceptAll(handler, context);
    for (const Network& network : m_networks.getNetworks())
        network.acceptAll(handler, context);
    for (const auto& [uri, role] : m_roleTypes)
        role->acceptAll(handler, context);
    if (m_dimensions)
        m_dimensions->acceptAll(handler, context);
}

void Taxonomy::adopt(std::unique_ptr<TaxonomyPart> part, ProcessingContext& context) {
    // The part is stored before it is filed, so pointers entered by a handler stay valid even if
    // that handler throws later. Growth of the vector moves the owning pointers, not the parts.
    m_adopted.emplace_back(std::move(part))->accept(*this, context);
}

void Taxonomy::registerType(const DOMElement& typeDefinition, ProcessingContext& context) {
    const std::u16string_view nameText = attributeOf(typeDefinition, u"name");
    QualifiedName name(nameText, typeDefinition);
    // A name that resolves to no namespace belongs to the target namespace of the schema being
    // read.
    if (name.getNamespaceUri().empty())
        name = QualifiedName(context.getCurrentTargetNamespace(), name.getLocalName());
    if (!m_typeDefinitions.try_emplace(std::move(name), &typeDefinition).second)
        context.logError("Mehrfach definierter Typ '", nameText, "'.");
}

void Taxonomy::buildNetworks(ProcessingContext& context) {
    // References are resolved in all linkbases before the first network is built, because the
    // networks are built from the linkbases together.
    for (Linkbase* linkbase : m_linkbases)
        linkbase->resolveReferences(context);
    m_networks.build(m_linkbases, context);
}

// The index decides whether the name is new. Only then do the sorted map and the declaration order
// get the concept, so the three stay in step, and a duplicate never registers post-processors.
void Taxonomy::handleConcept(Concept& newConcept, ProcessingContext& context) {
    if (m_conceptIndex.try_emplace(newConcept.getQName(), &newConcept).second) {
        m_conceptsByName.emplace(newConcept.getQName(), &newConcept);
        m_parts.push_back(&newConcept);
        newConcept.registerPostProcessors(context);
        return;
    }
    // The strict report throws, so the line after it is reached just for a tolerated duplicate.
    const auto report = m_rejectDuplicateConcepts ? reportMultipleOccurrence : reportToleratedMultipleOccurrence;
    report("class tarmeko_7_43::Concept", newConcept.getClarkName(), newConcept.getElement(), context);
    // The concept dropped here still lives in `m_adopted`, but the cache must not lead from its
    // element to an object that no table knows.
    m_objectCache.unregisterObject(*newConcept.getElement());
}

// A second definition never replaces the first, whatever `m_rejectDuplicateConcepts` says. Known
// duplicates are dropped without a report, others with one; both leave the cache.
void Taxonomy::handleElementDefinition(ElementDefinition& definition, ProcessingContext& context) {
    if (m_elementDefinitions.try_emplace(definition.getQName(), &definition).second)
        return;
    if (!isKnownDuplicate(definition))
        reportToleratedMultipleOccurrence("class tarmeko_7_43::ElementDefinition", definition.getQName().toString(),
                                          definition.getElement(), context);
    m_objectCache.unregisterObject(*definition.getElement());
}

void Taxonomy::handleRole(Role& role, ProcessingContext& context) {
    // Further roles of the same URI are kept behind the first. The key is a view, so the URI's
    // text has to outlive the registry.
    m_roleTypes.emplace(role.getRoleURI(), &role);
    context.logDebug("Role mit URI '", role.getRoleURI(), "' der Taxonomie hinzugefuegt.");
}

void Taxonomy::handleArcRole(ArcRole& arcRole, ProcessingContext& /*context*/) {
    m_arcroleTypes.emplace(arcRole.getArcroleURI(), &arcRole);
}

void Taxonomy::handleRoleRef(RoleRef& roleRef, ProcessingContext& context) {
    // Inside a linkbase the reference is that linkbase's concern. Outside, its URI is remembered
    // here, and a repeated one takes the strict report.
    if (Linkbase* linkbase = context.getCurrentFrame().currentLinkbase)
        linkbase->addRoleRef(roleRef);
    else if (!m_roleRefs.insert(roleRef.getRoleURI()).second)
        reportMultipleOccurrence("class tarmeko_7_43::RoleRef", roleRef.getRoleURI(), roleRef.getElement(), context);
}

void Taxonomy::handleArcRoleRef(ArcRoleRef& arcRoleRef, ProcessingContext& context) {
    if (Linkbase* linkbase = context.getCurrentFrame().currentLinkbase)
        linkbase->addArcRoleRef(arcRoleRef);
    else if (!m_arcroleRefs.insert(arcRoleRef.getArcroleURI()).second)
        reportMultipleOccurrence("class tarmeko_7_43::ArcRoleRef", arcRoleRef.getArcroleURI(), arcRoleRef.getElement(),
                                 context);
}

void Taxonomy::handleLinkbase(Linkbase& linkbase, ProcessingContext& context) {
    m_linkbases.push_back(&linkbase);
    context.getCurrentFrame().currentLinkbase = &linkbase;
}

void Taxonomy::handleLink(Link& link, ProcessingContext& context) {
    ProcessingContext::DocumentFrame& frame = context.getCurrentFrame();
    // A link outside any linkbase is filed nowhere, yet still becomes the current link so that its
    // children can find it.
    if (frame.currentLinkbase)
        frame.currentLinkbase->addLink(link);
    frame.currentLink = &link;
}

void Taxonomy::handleLocator(Locator& locator, ProcessingContext& context) {
    // Unlike a label or reference, a locator or arc without an enclosing link raises no error; it
    // is kept but attached to nothing.
    if (Link* link = findEnclosingLink(locator, context))
        link->addLocator(locator);
}

void Taxonomy::handleArc(Arc& arc, ProcessingContext& context) {
    arc.setArcRole(findStandardArcRole(arc.getArcroleText()));
    if (Link* link = findEnclosingLink(arc, context))
        link->addArc(arc);
}

void Taxonomy::handleLabel(Label& label, ProcessingContext& context) {
    // The role is set before the label reaches its link, so `addLabel` already sees it. It is null
    // for a role that is not a standard one.
    label.setResolvedRole(findStandardRole(label.getRole()));
    requireEnclosingLink<LabelLink>(label, "label", context).addLabel(label, context);
}

void Taxonomy::handleReference(Reference& reference, ProcessingContext& context) {
    reference.setResolvedRole(findStandardRole(reference.getRole()));
    requireEnclosingLink<ReferenceLink>(reference, "reference", context).addReference(reference, context);
}

} // namespace tarmeko_7_43
