/*
 * Collects the parts of an instance as they are read and then connects them. adopt() takes
 * ownership and sends each part to its handler, which registers it by id, parent, concept or link.
 * Once everything has been adopted, postProcess() resolves the references of facts and links and
 * groups the items by context and unit. Only then do getFactsOfSameContextAndUnit() and the
 * footnotes of facts have anything to offer.
 */
#include "reader/Core/Instance/Instance.h"

#include "reader/Core/Instance/NamePool.h"
#include "reader/Core/Instance/ParentObject.h"
#include "reader/Core/Taxonomy/Arc.h"
#include "reader/Core/Taxonomy/Footnote.h"
#include "reader/Core/Taxonomy/Link.h"
#include "reader/Core/Taxonomy/Lookup.h"
#include "reader/Core/Taxonomy/MultipleOccurrence.h"

#include <ranges>

namespace tarmeko_7_43 {
namespace {

template <class Part>
void registerById(const Part& part, Instance::ById<Part>& parts, std::string_view kind, ProcessingContext& context) {
    // The first part with an id stays registered, and references resolve to it; a later one is
    // only reported.
    if (!parts.emplace(part.getNameText(), &part).second)
        reportMultipleOccurrence(kind, part.getNameText(), part.getElement(), context);
}

} // namespace

const Context* Instance::getContext(std::u16string_view id) const {
    return findOrNull(m_contexts, id);
}

const Unit* Instance::getUnit(std::u16string_view id) const {
    return findOrNull(m_units, id);
}

const FactIndex& Instance::getFactsOfSameContextAndUnit(const Fact& item) const {
    // This looks up and never creates, so the groups must have been built by postProcess().
    return m_groupOfContext.at(item.getContext())->factsByUnit.at(item.getUnit());
}

Fact* Instance::getParentFact(const InstancePart& part, ProcessingContext& context) {
    return findParentObject<Fact>(part, context);
}

void Instance::acceptAll(IValidatingInstancePartHandler& handler, ProcessingContext& context) const {
    const auto offer = [&](const auto& parts) {
        for (const InstancePart* part : parts)
            part->acceptAll(handler, context);
    };
    handler.handleInstance(*this, context);
    offer(std::views::values(m_contexts));
    offer(std::views::values(m_units));
    // Nested facts are reached through their tuples, so offering them here too would repeat them.
    offer(m_topLevelFacts);
    offer(m_links);
}

void Instance::adopt(std::unique_ptr<InstancePart> part, ProcessingContext& context) {
    // The part is stored before it is handled because the handlers keep plain pointers to it. The
    // cast selects the overload of accept() that leads back to them.
    m_adopted.emplace_back(std::move(part))->accept(static_cast<IInstancePartHandler&>(*this), context);
}

void Instance::handleContext(Context& newContext, ProcessingContext& context) {
    registerById(newContext, m_contexts, "class tarmeko_7_43::Context", context);
    context.logDebug("Kontext '", newContext.getNameText(), "' registriert.");
}

void Instance::handleUnit(Unit& unit, ProcessingContext& context) {
    registerById(unit, m_units, "class tarmeko_7_43::Unit", context);
    context.logDebug("Unit '", unit.getNameText(), "' registriert.");
}

void Instance::handleFact(Fact& fact, ProcessingContext& context) {
    // Context and unit may follow the fact in the instance, so their references wait for
    // postProcess().
    m_pendingFacts.push_back(&fact);
    if (Fact* tuple = getParentFact(fact, context))
        tuple->addChild(fact);
    else
        m_topLevelFacts.push_back(&fact);

    m_factsByConcept.add(fact);
    for (const Hypercube* hypercube : std::views::values(fact.getConcept().getPrimaryItems()))
        m_hypercubes.insert(hypercube);
}

void Instance::handleLink(Link& link, ProcessingContext&) {
    m_links.push_back(&link);
}

void Instance::handleLocator(Locator& locator, ProcessingContext&) {
    // Locators, arcs and footnotes go to the link handled last, so a link must come before its
    // content. Without a link they are left out.
    if (!m_links.empty())
        m_links.back()->addLocator(locator);
}

void Instance::handleArc(Arc& arc, ProcessingContext&) {
    if (!m_links.empty())
        m_links.back()->addArc(arc);
}

void Instance::handleFootnote(Footnote& footnote, ProcessingContext&) {
    if (!m_links.empty())
        m_links.back()->addResource(footnote);
}

// The indexes come last because they are keyed by the context and unit that
// resolveFactReferences() sets; earlier, those would still be null.
void Instance::postProcess(ProcessingContext& context) {
    NamePool names;
    for (const Context* complete : std::views::values(m_contexts))
        edit(*complete).collectDimensionMembers(names);
    resolveFactReferences();
    resolveLinks(context);
    buildFactIndexes();
}

void Instance::resolveFactReferences() {
    const Context* factContext = nullptr;
    // Emptying the list keeps a second run from adding the same facts to their contexts again.
    for (Fact* fact : std::exchange(m_pendingFacts, {})) {
        if (!factContext || factContext->getNameText() != fact->getContextRef()) // Neighbours mostly share theirs.
            factContext = getContext(fact->getContextRef());
        if (factContext) {
            fact->setContext(factContext);
            edit(*factContext).addFact(*fact);
        }
        fact->setUnit(getUnit(fact->getUnitRef()));
    }
}

void Instance::resolveLinks(ProcessingContext& context) {
    for (Link* link : m_links) {
        // Arcs need their targets before attachFootnotes() can follow them.
        link->resolveReferences(context.getInstanceObjectCache(), context);
        for (const Arc* arc : link->getArcs())
            attachFootnotes(*arc);
    }
}

// Every fact at the start of the arc gets every footnote at its end: two facts and three footnotes
// make six entries. Targets of other kinds are skipped.
void Instance::attachFootnotes(const Arc& arc) {
    for (const XmlBasedObject* from : arc.getFromTargets())
        if (const auto* fact = dynamic_cast<const Fact*>(from))
            for (const XmlBasedObject* to : arc.getToTargets())
                if (const auto* footnote = dynamic_cast<const Footnote*>(to))
                    edit(*fact).addFootnote(*footnote);
}

// Going through the concepts one by one keeps the facts of each name in the order in which they
// were handled.
void Instance::buildFactIndexes() {
    for (const auto& [name, facts] : m_factsByConcept)
        for (const Fact* fact : facts)
            indexFact(*fact);
}

void Instance::indexFact(const Fact& fact) {
    if (fact.isTuple())
        return;
    // The group lives in m_factsByContext, and this entry only points at it. Items without a
    // context share the group under null, and within a group those without a unit share an index
    // in the same way.
    ContextGroup*& group = m_groupOfContext[fact.getContext()];
    if (!group)
        group = &m_factsByContext[fact.getContext()];
    group->facts.add(fact);
    group->factsByUnit[fact.getUnit()].add(fact);
}

} // namespace tarmeko_7_43
