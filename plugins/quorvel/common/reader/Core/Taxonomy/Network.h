#pragma once

#include "reader/Core/Taxonomy/ArcRole.h"
#include "reader/Core/Taxonomy/Node.h"
#include "reader/Core/Taxonomy/TaxonomyPart.h"
#include "reader/Core/TaxonomyInfo/NetworkId.h"

#include <deque>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace tarmeko_7_43 {

/// The relationships of one base set: all arcs that share link element, link role, arc element and arcrole,
/// less those that are overridden or prohibited.
class Network final : public TaxonomyPart {
public:
    explicit Network(const NetworkId& id) : m_id(id) {}

    const NetworkId& getId() const { return m_id; }
    std::u16string getName() const override { return m_id.toString(); }
    /// Whether the link element or the arc element is not one of XBRL 2.1.
    bool isNonStandard() const;

    /// The arcs in force, in the order in which they were read.
    std::span<const Arc* const> getArcs() const { return m_arcs; }
    /// In the order in which their objects first appear in the arcs.
    const std::deque<Node>& getNodes() const { return m_nodes; }
    /// Null if the object is in no relationship of this network.
    const Node* findNode(const XmlBasedObject* object) const;
    /// Adds the concepts of all nodes to `concepts`.
    void getConcepts(ConceptSet& concepts) const;

    /// What the arcrole allows; `undirected` if it has no definition.
    CyclesAllowed getCyclesAllowed() const;
    /// The first cycle that the arcrole forbids, as in A, B, C, A; empty if there is none.
    /// A non-standard network is not searched. Takes linear time.
    std::vector<const XmlBasedObject*> getCycle() const;

    void accept(ITaxonomyPartHandler& handler, ProcessingContext& context) override;
    void accept(IValidatingTaxonomyPartHandler& handler, ProcessingContext& context) const override;

    // While the taxonomy is built.

    void addArc(const Arc& arc) { m_arcs.push_back(&arc); }
    /// Called once, after the last `addArc`.
    void buildNodes(ProcessingContext& context);

private:
    void processArcs(ProcessingContext& context);
    void removeOverriddenArcs(const std::unordered_set<const Arc*>& inForce, ProcessingContext& context);
    void addRelationship(const XmlBasedObject* from, const XmlBasedObject* to, const Arc& arc);
    Node& getOrCreateNode(const XmlBasedObject* object);

    NetworkId m_id;
    std::vector<const Arc*> m_arcs;
    std::deque<Node> m_nodes;
    std::unordered_map<const XmlBasedObject*, Node*> m_nodesByObject;
};

} // namespace tarmeko_7_43
