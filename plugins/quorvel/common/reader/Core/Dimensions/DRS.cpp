/*
 * Fills and queries the relationship set of one link role. A hypercube is created once per name
 * and entered in the lookup maps, while orphan roots go into a list of their own; dump() and
 * acceptAll() visit both. Objects made by createObject() are owned by m_objects, and the maps hold
 * plain pointers to them. searchDirectCycle() sees the trees as they are when it is called, so
 * they must be complete by then.
 */
#include "reader/Core/Dimensions/DRS.h"

#include "reader/Core/Context/ProcessingContext.h"
#include "reader/Core/Taxonomy/Lookup.h"
#include "reader/Core/Text/StringConverter.h"

#include <algorithm>
#include <ostream>

namespace tarmeko_7_43 {

namespace {

void dumpTree(const DimensionalXmlBasedObject& root, unsigned level, std::ostream& out) {
    root.dump(level, out);
    out << '\n';
    for (const DimensionalXmlBasedObject* child : root.getChildren())
        dumpTree(*child, level + 1, out);
}

} // namespace

const Hypercube* DRS::getHypercube(const QualifiedName& name) const {
    return findOrNull(m_hypercubes, name);
}

// Concepts are told apart by address, arcroles by their text.
bool DRS::hasObject(std::u16string_view arcrole, const Concept& subject) const {
    const auto entry = m_arcrolesByConcept.find(&subject);
    return entry != m_arcrolesByConcept.end() && std::ranges::count(entry->second, arcrole) > 0;
}

void DRS::dump(std::ostream& out) const {
    out << toCString(m_role, "getRole()", "DRS::dump") << '\n';
    for (const auto& [name, hypercube] : m_hypercubes)
        dumpTree(*hypercube, 1, out);
    for (const DimensionalXmlBasedObject* orphan : m_orphans)
        dumpTree(*orphan, 1, out);
}

void DRS::acceptAll(IValidatingTaxonomyPartHandler& handler, ProcessingContext& context) const {
    for (const auto& [name, hypercube] : m_hypercubes)
        hypercube->acceptAll(handler, context);
    for (const DimensionalXmlBasedObject* orphan : m_orphans)
        orphan->acceptAll(handler, context);
}

Hypercube& DRS::getOrCreateHypercube(const Concept& subject, std::u16string_view arcrole, ProcessingContext& context) {
    // A reference to the map's slot, which is null for a new name. Assigning to it below makes the
    // next call for that name return the same hypercube.
    Hypercube*& hypercube = m_growingHypercubes[subject.getQName()];
    if (!hypercube) {
        hypercube = &createObject<Hypercube>(subject, m_role);
        m_hypercubes.emplace(subject.getQName(), hypercube);
        m_hypercubesByRole[m_role].push_back(hypercube);
        addConcept(arcrole, subject);
        context.logDebug("DIM: [", m_role, "] neuer Hypercube '", hypercube->getConceptName(), "'.");
    }
    return *hypercube;
}

void DRS::addOrphan(const DimensionalXmlBasedObject& root, std::string_view kind, ProcessingContext& context) {
    m_orphans.push_back(&root);
    context.logDebug("DIM: [", m_role, "] neues, verwaistes Objekt vom Typ class tarmeko_7_43::", kind, " mit Namen '",
                     root.getConceptName(), "'.");
}

// Notes an arcrole once per concept. It is stored as a view, so its text must outlive the set.
void DRS::addConcept(std::u16string_view arcrole, const Concept& subject) {
    if (!hasObject(arcrole, subject))
        m_arcrolesByConcept[&subject].push_back(arcrole);
}

// Goes through the hypercubes in the order of their names, not of their creation, and stops at the
// first cycle. Both calls pass the same argument, so the cycle stored is one that the predicate
// found.
void DRS::searchDirectCycle() {
    const auto closesCycle = [](const DimensionalXmlBasedObject& object) { return object.hasDirectCycle(true); };
    for (const auto& [name, hypercube] : m_hypercubes) {
        if (const DimensionalXmlBasedObject* last = hypercube->findDescendant(closesCycle)) {
            m_cycle = last->findDirectCycle(true);
            return;
        }
    }
}

} // namespace tarmeko_7_43
