/*
 * Turns the arcs of a taxonomy's definition networks into trees of hypercubes, dimensions, domains
 * and members, kept in one set per link role. The walk starts at the has-hypercube arcs and
 * recurses: followRelationships finds the parent in the networks, addChildren picks the kind of
 * child by arcrole, and link joins it and says whether to go deeper. A Step carries the set being
 * filled, which stays fixed, and the role to search next, which arcs may change. The passes depend
 * on their order, because orphans are recognised by their absence from m_placedConcepts, which the
 * earlier passes fill.
 */
#include "reader/Core/Dimensions/DRSBuilder.h"

#include "reader/Core/Context/ProcessingContext.h"
#include "reader/Core/Dimensions/Domain.h"
#include "reader/Core/Dimensions/DomainMember.h"
#include "reader/Core/Taxonomy/Arc.h"
#include "reader/Core/Taxonomy/Taxonomy.h"
#include "reader/Core/Text/StandardUris.h"
#include "reader/Core/Text/TarmekoException.h"
#include "reader/Core/Xml/Dom.h"
#include "reader/Core/Xml/VytNodeUserData.h"
#include "reader/Core/Xml/XsdValues.h"

namespace tarmeko_7_43 {

namespace {

constexpr std::u16string_view definitionLink = u"definitionLink";
constexpr std::u16string_view any;

std::u16string_view dimensionalAttributeOf(const Arc& arc, std::u16string_view name) {
    return attributeOf(*arc.getElement(), ns::xbrldt, name);
}

// Only the two xsd:boolean spellings of false exclude a member, so an arc without the attribute
// leaves its target usable.
bool isUsable(const Arc& arc) {
    const std::u16string_view usable = dimensionalAttributeOf(arc, u"usable");
    return usable != u"false" && usable != u"0";
}

// Looks a single step up the substitution group: a concept whose head merely derives from
// hypercubeItem gives false. Null is accepted and gives false too, which lets the caller pass any
// node's concept.
bool isDirectlyAHypercube(const Concept* subject) {
    const Concept* head = subject ? subject->getSubstitutionGroupHead() : nullptr;
    return head && head->getQName().is(ns::xbrldt, u"hypercubeItem");
}

/// Such a member can close a cycle with what stands above its dimension, which differs from hypercube to hypercube.
bool isHypercubeOrDimension(const DimensionalXmlBasedObject& member) {
    return member.getConcept().isHypercube() || member.getConcept().isDimension();
}

[[noreturn]] void rejectSource(const XmlBasedObject& source) {
    const VytNodeUserData& position = getNodeUserData(*source.getElement());
    throw FatalErrorException("Kein Konzept als Quellobjekt in arc.", position.getLineNumber(),
                              position.getColumnNumber(), toUtf8(position.getSystemId()));
}

} // namespace

void DRSBuilder::build() {
    addHasHypercubeRelationships(Relation::all);
    addHasHypercubeRelationships(Relation::notAll);
    // Needs the direct primary items that the two calls above attach to the hypercubes, since it
    // only extends those.
    addPrimaryItemMembers();
    // Completion waits until dimensions, primary items and the members below them are linked.
    for (auto& [role, drs] : m_sets.m_drsByRole)
        for (auto& [name, hypercube] : drs.m_growingHypercubes)
            hypercube->complete(m_taxonomy);

    // Goes from the top of the structure downwards. If H leads to D and D to M, the walk from the
    // orphan H places D and M, so the later passes do not make them roots again.
    for (const auto arcrole : {arcroles::hypercubeDimension, arcroles::dimensionDomain, arcroles::domainMember})
        addOrphanRelationships(arcrole);
    // Looks dimensions up by concept, so it follows the orphan pass, which can still register some
    // through addDimension.
    addDefaultMembers();

    // The flag is raised by link at the first hint of a cycle. Without a hint the search through
    // all sets is spared.
    if (m_mayHaveCycle)
        for (auto& [role, drs] : m_sets.m_drsByRole)
            drs.searchDirectCycle();
}

// Works backwards from the hypercubes: each hypercube node of a network is taken once, and its
// incoming edges supply the primary items. The network's role selects the set that everything
// found below will join.
void DRSBuilder::addHasHypercubeRelationships(Relation relation) {
    const std::u16string_view arcrole = relation == Relation::all ? arcroles::all : arcroles::notAll;
    for (const Network* network : getNetworks(definitionLink, any, arcrole)) {
        const std::u16string_view role = network->getId().getLinkRole();
        for (const Node& node : network->getNodes()) {
            if (!isDirectlyAHypercube(node.getConcept()))
                continue;
            const Step step{m_sets.getOrCreateDRS(role), role, arcrole};
            Hypercube& hypercube = step.drs.getOrCreateHypercube(*node.getConcept(), arcrole, m_context);
            m_placedConcepts.insert(node.getConcept());
            for (const Edge& fromItem : node.getParents())
                if (fromItem.node->getConcept())
                    addHasHypercubeRelationship(step, hypercube, fromItem, relation);
        }
    }
}

void DRSBuilder::addHasHypercubeRelationship(const Step& step, Hypercube& hypercube, const Edge& fromItem,
                                             Relation relation) {
    const Arc& arc = *fromItem.arc;
    // Any value but `segment`, even a missing one, means the scenario.
    const bool inSegment = dimensionalAttributeOf(arc, u"contextElement") == u"segment";
    const HasHypercube terms{.relation = relation,
                             .contextElement = inSegment ? ContextElement::segment : ContextElement::scenario,
                             // A filing may give no dimension but those of its tables, whatever the taxonomy says.
                             .closed = m_context.isOptionSet(Option::vytValidation) ||
                                       parseXsdBoolean(dimensionalAttributeOf(arc, u"closed"))};
    PrimaryItem& item = createObject<PrimaryItem>(step, *fromItem.node->getConcept(), terms);
    hypercube.addPrimaryItem(item, m_context);
    m_taxonomy.getConcept(item.getQName())->addHypercube(hypercube.getQName(), hypercube);
    // The has-hypercube arc may name a target role, so the dimensions are looked up by way of this
    // arc and not simply in the role of the network.
    followRelationships(nextStep(step, arc, arcroles::hypercubeDimension), hypercube);
}

// Hangs the domain-member trees below the primary items that have a hypercube of their own. The
// search begins in the role of the set itself, not in a target role of the has-hypercube arc. A
// role that has domain-member arcs alone gets a set here as well.
void DRSBuilder::addPrimaryItemMembers() {
    for (const Network* network : getNetworks(definitionLink, any, arcroles::domainMember)) {
        const std::u16string_view role = network->getId().getLinkRole();
        const Step step{m_sets.getOrCreateDRS(role), role, arcroles::domainMember};
        for (auto& [name, hypercube] : step.drs.m_growingHypercubes)
            for (const Relation relation : {Relation::all, Relation::notAll})
                for (PrimaryItem* item : hypercube->getDirectPrimaryItems(relation))
                    followRelationships(step, *item);
    }
}

// The outer search picks the roles that have a definition link with this arcrole; the inner one
// then takes the networks of such a role whatever their link name. Null is never put into
// m_placedConcepts, so a node whose object is not a concept passes the test and reaches addOrphan,
// which rejects it.
void DRSBuilder::addOrphanRelationships(std::u16string_view arcrole) {
    for (const Network* linked : getNetworks(definitionLink, any, arcrole)) {
        const std::u16string_view role = linked->getId().getLinkRole();
        const Step step{m_sets.getOrCreateDRS(role), role, arcrole};
        for (const Network* network : getNetworks(any, role, arcrole))
            for (const Node& node : network->getNodes())
                if (node.getObject() && !m_placedConcepts.contains(node.getConcept()))
                    addOrphan(step, node);
    }
}

// No arc leads to a root, so there is no `usable` attribute to read and an orphan domain is
// created as usable. It is completed only after createOrphanRoot has added its children.
void DRSBuilder::addOrphan(const Step& step, const Node& node) {
    if (!node.getConcept())
        rejectSource(*node.getObject());
    if (step.arcrole == arcroles::hypercubeDimension)
        createOrphanRoot<Hypercube>(step, node, "Hypercube");
    else if (step.arcrole == arcroles::dimensionDomain)
        createOrphanRoot<Dimension>(step, node, "Dimension");
    else
        createOrphanRoot<Domain>(step, node, "Domain", /*usable=*/true).complete();
}

void DRSBuilder::addDefaultMembers() {
    for (const Network* network : getNetworks(any, any, arcroles::dimensionDefault)) {
        for (const Node& node : network->getNodes()) {
            // Defaults go to every object of the dimension's concept, whatever set it is in. If D
            // stands below two hypercubes, one arc adds an entry to both Dimension objects, each
            // with the role of the default's network.
            const auto entry = m_sets.m_dimensionsByConcept.find(node.getConcept());
            if (entry == m_sets.m_dimensionsByConcept.end())
                continue;
            for (const Edge& toMember : node.getChildren())
                if (const Concept* member = toMember.node->getConcept())
                    for (Dimension* dimension : entry->second)
                        dimension->addDefaultMember(network->getId().getLinkRole(), *member, m_context);
        }
    }
}

// The recursion ends where no network of the role has the parent as a node, or where link reports
// a cycle.
void DRSBuilder::followRelationships(const Step& step, DimensionalXmlBasedObject& parent) {
    for (const Network* network : getNetworks(any, step.role, step.arcrole))
        if (const Node* node = network->findNode(&parent.getConcept()))
            addChildren(step, parent, *node);
}

void DRSBuilder::addChildren(const Step& step, DimensionalXmlBasedObject& parent, const Node& node) {
    for (const Edge& toChild : node.getChildren()) {
        const Concept* target = toChild.node->getConcept();
        if (!target)
            continue;
        // The last branch serves domain-member arcs, below primary items as well as below domains.
        // A domain is completed after addMember returns, when its whole subtree is linked.
        if (step.arcrole == arcroles::hypercubeDimension)
            addDimension(step, parent, *target, *toChild.arc);
        else if (step.arcrole == arcroles::dimensionDomain)
            addMember<Domain>(step, parent, *target, *toChild.arc).complete();
        else
            addMember<DomainMember>(step, parent, *target, *toChild.arc);
    }
}

void DRSBuilder::addDimension(const Step& step, DimensionalXmlBasedObject& hypercube, const Concept& target,
                              const Arc& arc) {
    Dimension& dimension = createObject<Dimension>(step, target);
    m_sets.m_dimensionsByConcept[&target].push_back(&dimension);
    if (!link(hypercube, dimension))
        return;
    const Step toDomains = nextStep(step, arc, arcroles::dimensionDomain);
    // An orphan hypercube is not the one the set knows by that name. Its dimensions walk their
    // domains separately and are not completed, so they neither use nor feed m_sharedDimensions.
    if (const bool isOrphan = step.drs.getHypercube(hypercube.getQName()) != &hypercube; isOrphan)
        followRelationships(toDomains, dimension);
    else
        addDomainsOnce(toDomains, dimension);
}

// Walks the domains for the first hypercube that reaches this concept and role, and lets later
// ones take over the result. The hypercube is not part of the key, so only a subtree that looks
// the same below any hypercube may be stored.
void DRSBuilder::addDomainsOnce(const Step& step, Dimension& dimension) {
    const std::pair key(dimension.getConcept().getSerial(), step.role);
    const auto entry = m_sharedDimensions.find(key);
    if (entry == m_sharedDimensions.end()) {
        followRelationships(step, dimension);
        dimension.complete();
        // A subtree that contains a hypercube or dimension is not stored, so each further
        // hypercube walks it anew and link can judge cycles against its own ancestors.
        if (!dimension.findDescendant(isHypercubeOrDimension))
            m_sharedDimensions.emplace(key, SharedDimension{&dimension, {step.drs.getRole()}});
        return;
    }

    SharedDimension& shared = entry->second;
    dimension.shareDomainsOf(*shared.dimension);
    // Shared domains bypass createObject, so a set must be told their concepts once. If D is first
    // walked for set A and then shared in set B, the roles grow from {A} to {A, B} and B gets the
    // concepts; a second use in B returns here.
    if (!shared.rolesOfSets.insert(step.drs.getRole()).second)
        return;
    dimension.forEachDescendant([&](const DimensionalXmlBasedObject& member) {
        // Shared domains keep the first dimension as their parent. Comparing with `dimension`
        // instead would file them as domain-member targets.
        const bool isDomain = member.getParent() == shared.dimension;
        step.drs.addConcept(isDomain ? arcroles::dimensionDomain : arcroles::domainMember, member.getConcept());
    });
}

// The child is returned even if it closes a cycle. It then stays in the tree as a leaf, because
// link attaches it before testing.
template <class Member>
Member& DRSBuilder::addMember(const Step& step, DimensionalXmlBasedObject& parent, const Concept& target,
                              const Arc& arc) {
    Member& member = createObject<Member>(step, target, isUsable(arc));
    if (link(parent, member))
        followRelationships(nextStep(step, arc, arcroles::domainMember), member);
    return member;
}

// Records the target before it is linked, so a concept counts as placed even where the walk stops
// at it.
template <class Object, class... Arguments>
Object& DRSBuilder::createObject(const Step& step, const Concept& target, Arguments... arguments) {
    step.drs.addConcept(step.arcrole, target);
    m_placedConcepts.insert(&target);
    if (step.arcrole == arcroles::domainMember)
        m_sets.m_domainMembers.insert(&target);

    Object& object = step.drs.createObject<Object>(target, step.role, arguments...);
    object.initialize(*target.getElement(), XmlBasedObject::Registration::none, m_context);
    return object;
}

// Bypasses the builder's createObject, so the root is not entered in m_placedConcepts. The same
// concept can therefore be an orphan root in several roles.
template <class Root, class... Arguments>
Root& DRSBuilder::createOrphanRoot(const Step& step, const Node& node, std::string_view kind, Arguments... arguments) {
    Root& root = step.drs.createObject<Root>(*node.getConcept(), step.role, arguments...);
    step.drs.addOrphan(root, kind, m_context);
    addChildren(step, root, node);
    return root;
}

bool DRSBuilder::link(DimensionalXmlBasedObject& parent, DimensionalXmlBasedObject& child) {
    // Must come first, as the cycle test climbs the parent pointer that addChild sets.
    parent.addChild(child, m_context);
    const std::uint64_t from = parent.getConcept().getSerial();
    const std::uint64_t to = child.getConcept().getSerial();
    m_links.emplace(from, to);
    const bool closesCycle = child.hasDirectCycle(/*withSiblings=*/false);
    // With serials 1 and 2, linking 1 to 2 in one tree and 2 to 1 in another raises the flag
    // through the reversed pair, yet the walk goes on. Only a child that repeats an ancestor stops
    // it.
    m_mayHaveCycle = m_mayHaveCycle || closesCycle || m_links.contains({to, from});
    return !closesCycle;
}

// A target role holds for everything further down until another arc replaces it. From role A, an
// arc with target role B leads to B, and arcs there without a target role stay in B, while the set
// remains that of A.
DRSBuilder::Step DRSBuilder::nextStep(const Step& step, const Arc& arc, std::u16string_view arcrole) const {
    const std::u16string_view targetRole = arc.getTargetRoleText();
    if (targetRole.empty())
        return {step.drs, step.role, arcrole};
    m_context.logDebug("DIM: Neue Rolle fuer dimensional discovery: ", step.role, " -> ", targetRole);
    return {step.drs, targetRole, arcrole};
}

std::vector<const Network*> DRSBuilder::getNetworks(std::u16string_view linkName, std::u16string_view role,
                                                    std::u16string_view arcrole) const {
    return m_taxonomy.getNetworkContainer().getNetworks({any, linkName, role, any, any, arcrole});
}

} // namespace tarmeko_7_43
