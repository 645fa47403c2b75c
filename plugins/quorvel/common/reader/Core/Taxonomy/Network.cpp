/*
 * Turns the arcs of one network into a graph of nodes and searches that graph for forbidden
 * cycles. buildNodes first drops overridden and prohibited arcs, then joins the nodes at the ends
 * of the remaining arcs and sorts the children. getCycle walks the finished graph depth first,
 * down only or both ways, depending on what the arcrole allows. Nodes point at each other, so they
 * must not move once created.
 */
#include "reader/Core/Taxonomy/Network.h"

#include "reader/Core/Context/ProcessingContext.h"
#include "reader/Core/Taxonomy/Arc.h"
#include "reader/Core/Taxonomy/Lookup.h"
#include "reader/Core/Text/StandardUris.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <ranges>

namespace tarmeko_7_43 {

namespace {

class Stopwatch {
public:
    auto getMilliseconds() const { return (Clock::now() - m_start) / std::chrono::milliseconds(1); }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point m_start = Clock::now();
};

/// Arcs that override or prohibit each other, in the order in which they were read.
using EquivalentArcs = std::span<const Arc*>;

/// Reorders `arcs`; the sets point into them.
std::vector<EquivalentArcs> findEquivalentArcs(std::vector<const Arc*>& arcs) {
    const auto isLess = [](const Arc* a, const Arc* b) { return Arc::isLess(*a, *b); };
    std::ranges::stable_sort(arcs, isLess);
    std::vector<EquivalentArcs> sets;
    for (auto first = arcs.begin(); first != arcs.end();) {
        // In sorted order a set ends at the first arc that ranks after its first one: keys x, y, x
        // become x, x, y and give the sets {x, x} and {y}.
        const auto last = std::find_if(first + 1, arcs.end(), [&](const Arc* arc) { return isLess(*first, arc); });
        sets.emplace_back(first, last);
        first = last;
    }
    return sets;
}

/// The last arc of each set decides: it stays alone, or it prohibits the set together with itself.
std::unordered_set<const Arc*> reduceEquivalentArcs(std::span<const EquivalentArcs> sets) {
    std::unordered_set<const Arc*> inForce(sets.size());
    // back() needs a non-empty set; findEquivalentArcs puts at least one arc into each.
    for (const EquivalentArcs set : sets)
        if (!set.back()->isProhibited())
            inForce.insert(set.back());
    return inForce;
}

/// A depth-first search for the first cycle. A node that it has left without finding one is not entered again.
class CycleSearch {
public:
    enum class Direction { childrenOnly, both };

    explicit CycleSearch(Direction direction) : m_direction(direction) {}

    // Returns nothing once all that start can reach is done. After a cycle the path is still
    // filled, so the search must not be used again. The marks outlast the call, so later starts
    // skip nodes already searched.
    std::vector<const XmlBasedObject*> searchFrom(const Node& start) {
        if (!m_isOnPath.contains(&start))
            enter({&start, nullptr});
        // A step leads to a new node, which is entered, to one on the path, which closes a cycle,
        // or to one left earlier, which is skipped.
        while (!m_path.empty()) {
            const std::optional<Step> step = takeNextStep();
            if (!step)
                leave();
            else if (const auto seen = m_isOnPath.find(step->node); seen == m_isOnPath.end())
                enter(*step);
            else if (seen->second)
                return closeCycle(*step->node);
        }
        return {};
    }

private:
    struct Step {
        const Node* node;
        const Arc* arc;
        bool upwards = false;
        std::size_t edgesTried = 0; ///< Of `node`: its children, then its parents.
    };

    std::optional<Step> takeNextStep() {
        Step& here = m_path.back();
        const auto children = here.node->getChildren();
        const auto parents = m_direction == Direction::both ? here.node->getParents() : std::span<const Edge>();
        while (here.edgesTried < children.size() + parents.size()) {
            // Counted before the edge is judged, so that the search goes on with the next edge
            // when it comes back to this node.
            const std::size_t index = here.edgesTried++;
            const bool upwards = index >= children.size();
            const Edge edge = upwards ? parents[index - children.size()] : children[index];
            // The node without an object stands for unrelated locators. No step may lead into it,
            // or they could seem to close a cycle.
            if (const Step step{edge.node, edge.arc, upwards}; step.node->getObject() && !isWayBack(step))
                return step;
        }
        return std::nullopt;
    }

    /// Whether the step retraces the very relationship that led here.
    bool isWayBack(const Step& step) const {
        const Step& here = m_path.back();
        // The arc alone does not settle it, as one arc can join several pairs. At the start of the
        // path here.arc is null and matches no step, so the entry before the last is read only if
        // there is one. With arcs a and b both from A to B, going down a and up b is no way back
        // and gives the cycle A, B, A.
        return step.arc == here.arc && step.upwards != here.upwards && step.node == m_path.rbegin()[1].node;
    }

    void enter(const Step& step) {
        m_path.push_back(step);
        m_isOnPath[step.node] = true;
    }

    void leave() {
        m_isOnPath[m_path.back().node] = false;
        m_path.pop_back();
    }

    std::vector<const XmlBasedObject*> closeCycle(const Node& repeated) const {
        std::vector<const XmlBasedObject*> cycle;
        // With the path A, B, C, D and a step to B, the result is B, C, D, B.
        for (auto step = std::ranges::find(m_path, &repeated, &Step::node); step != m_path.end(); ++step)
            cycle.push_back(step->node->getObject());
        cycle.push_back(repeated.getObject());
        return cycle;
    }

    Direction m_direction;
    std::vector<Step> m_path;
    std::unordered_map<const Node*, bool> m_isOnPath; ///< Has an entry for every node that was ever entered.
};

} // namespace

bool Network::isNonStandard() const {
    return m_id.getLinkNamespace() != ns::link || m_id.getArcNamespace() != ns::link;
}

const Node* Network::findNode(const XmlBasedObject* object) const {
    return findOrNull(m_nodesByObject, object);
}

void Network::getConcepts(ConceptSet& concepts) const {
    for (const Node& node : m_nodes)
        if (node.getConcept())
            concepts.insert(node.getConcept());
}

CyclesAllowed Network::getCyclesAllowed() const {
    // All arcs of a network share one arcrole, so the first speaks for all.
    const ArcRole* arcRole = m_arcs.empty() ? nullptr : m_arcs.front()->getArcRole();
    return arcRole ? arcRole->getCyclesAllowed() : CyclesAllowed::undirected;
}

std::vector<const XmlBasedObject*> Network::getCycle() const {
    const CyclesAllowed allowed = getCyclesAllowed();
    if (isNonStandard() || allowed == CyclesAllowed::any)
        return {};
    // If no cycle is allowed, one that runs partly upwards counts too; otherwise only a cycle that
    // follows children all the way does.
    CycleSearch search(allowed == CyclesAllowed::none ? CycleSearch::Direction::both
                                                      : CycleSearch::Direction::childrenOnly);
    // All starts share one search and its marks, which keeps the total time linear.
    for (const Node& start : m_nodes)
        if (auto cycle = search.searchFrom(start); !cycle.empty())
            return cycle;
    return {};
}

void Network::buildNodes(ProcessingContext& context) {
    // Has to come first: a node cannot lose an edge whose arc is dropped later.
    processArcs(context);

    const auto name = [&] { return getName(); };
    context.logDebug("Starte Knotenerzeugung fuer Netzwerk '", name, "'...");
    const Stopwatch stopwatch;
    std::size_t relationships = 0;
    for (const Arc* arc : m_arcs) {
        for (const XmlBasedObject* from : arc->getFromTargets())
            for (const XmlBasedObject* to : arc->getToTargets())
                addRelationship(from, to, *arc);
        // Counts pairs, not distinct nodes: 2 sources and 3 targets add 6.
        relationships += arc->getFromTargets().size() * arc->getToTargets().size();
    }
    for (Node& node : m_nodes)
        node.sortChildren();
    context.logDebug("Knotenerzeugung fuer Netzwerk '", name, "' abgeschlossen (", stopwatch.getMilliseconds(),
                     " Millisekunden, ", relationships, " Knoten erzeugt).");
}

void Network::processArcs(ProcessingContext& context) {
    const auto name = [&] { return getName(); };
    const Stopwatch stopwatch;
    context.logDebug("Network - Beginne Netzwerk-Verarbeitung fuer Netzwerk '", name, "' mit ", m_arcs.size(),
                     " Arcs.");

    context.logDebug("Network - Suche s-equal Arcs...");
    // The copy is regrouped, so that m_arcs keeps the order in which the arcs were read.
    std::vector<const Arc*> grouped = m_arcs;
    const std::vector<EquivalentArcs> sets = findEquivalentArcs(grouped);
    context.logDebug("Network - Suche nach s-equal Arcs abgeschlossen.");

    context.logDebug("Network - Sortiere s-equal Arcs...");
    // Priorities 0, 2, 1 become 0, 1, 2, so the arc with 2 decides. Among equal priorities the arc
    // read later comes last.
    for (const EquivalentArcs set : sets)
        std::ranges::stable_sort(set, {}, &Arc::getPriority);
    context.logDebug("Network - Sortierung der s-equal Arcs abgeschlossen.");

    context.logDebug("Network - Entferne ueberschriebene Arcs...");
    removeOverriddenArcs(reduceEquivalentArcs(sets), context);
    context.logDebug("Network - Ueberschriebene Arcs entfernt.");

    context.logDebug("Network - Verarbeitung fuer Netzwerk '", name, "' abgeschlossen (", stopwatch.getMilliseconds(),
                     " Millisekunden).");
}

void Network::removeOverriddenArcs(const std::unordered_set<const Arc*>& inForce, ProcessingContext& context) {
    for (const Arc*& arc : std::views::reverse(m_arcs)) {
        if (inForce.contains(arc))
            continue;
        // The lambda reads arc by reference, so the message must go out before the slot is
        // cleared.
        context.logDebug(
            "Entferne Arc '", [&] { return arc->getName(); }, "' aufgrund der Regeln fuer prohibit und priority.");
        arc = nullptr;
    }
    std::erase(m_arcs, nullptr);
}

void Network::addRelationship(const XmlBasedObject* from, const XmlBasedObject* to, const Arc& arc) {
    // The second call may add a node, but a deque that grows at its end leaves references to its
    // elements valid. If both objects are the same, the node becomes its own child and parent.
    Node& parent = getOrCreateNode(from);
    Node& child = getOrCreateNode(to);
    parent.addChild(child, arc);
    child.addParent(parent, arc);
}

Node& Network::getOrCreateNode(const XmlBasedObject* object) {
    // A new key starts with a null pointer, which is filled at once. Null is a valid key too, so
    // all missing targets share one node.
    Node*& node = m_nodesByObject[object];
    if (!node)
        node = &m_nodes.emplace_back(object);
    return *node;
}

void Network::accept(ITaxonomyPartHandler& handler, ProcessingContext& context) {
    handler.handleNetwork(*this, context);
}

void Network::accept(IValidatingTaxonomyPartHandler& handler, ProcessingContext& context) const {
    handler.handleNetwork(*this, context);
}

} // namespace tarmeko_7_43
