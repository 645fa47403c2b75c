#pragma once

#include "reader/Core/Dimensions/Hypercube.h"
#include "reader/Core/Instance/Context.h"
#include "reader/Core/Instance/Fact.h"
#include "reader/Core/Instance/Unit.h"
#include "reader/Core/Text/ByteOrder.h"

#include <map>
#include <memory>
#include <set>
#include <span>
#include <unordered_map>
#include <vector>

namespace tarmeko_7_43 {

/// One `xbrl` element: its contexts, units, facts and footnote links, and the indexes in which the checks find facts.
///
/// It owns all its parts and belongs to one run. Its document and its taxonomy must outlive it.
class Instance final : public XmlBasedObject, private IInstancePartHandler {
public:
    template <class Part>
    using ById = std::map<std::u16string_view, const Part*, ByteOrder>;

    /// The items of all contexts that are equal, whatever their ids.
    struct ContextGroup {
        FactIndex facts;
        /// The same items by units that are equal. Those without a unit stand under null.
        std::map<const Unit*, FactIndex, UnitPtrLess> factsByUnit;
    };
    /// Items without a context stand under null.
    using FactsByContext = std::map<const Context*, ContextGroup, ContextPtrLess>;

    const ById<Context>& getContexts() const { return m_contexts; }
    const ById<Unit>& getUnits() const { return m_units; }
    /// Null for an id that names nothing of the kind.
    const Context* getContext(std::u16string_view id) const;
    const Unit* getUnit(std::u16string_view id) const;

    /// In document order; `walkFacts` reaches the others from these.
    Facts getTopLevelFacts() const { return m_topLevelFacts; }
    /// All facts, also tuples and those in them.
    const FactIndex& getFactsByConcept() const { return m_factsByConcept; }
    const FactsByContext& getFactsByContext() const { return m_factsByContext; }
    /// The items whose context and unit equal those of this one, which must be indexed.
    const FactIndex& getFactsOfSameContextAndUnit(const Fact& item) const;

    std::span<const Link* const> getFootnoteLinks() const { return m_links; }
    /// The `schemaRef` and `linkbaseRef` elements in document order.
    std::span<const xercesc::DOMElement* const> getReferenceElements() const { return m_referenceElements; }
    /// The hypercubes of which a reported concept is a primary item.
    const std::set<const Hypercube*, CreationOrder>& getPrimaryItems() const { return m_hypercubes; }

    /// The fact whose element is the parent of the part's; null if there is none.
    static Fact* getParentFact(const InstancePart& part, ProcessingContext& context);

    /// Offers the instance itself, then the contexts and the units by id, then the facts and the footnote links in
    /// document order, each with the parts below it.
    void acceptAll(IValidatingInstancePartHandler& handler, ProcessingContext& context) const;

    // While the instance is read, and for the transfer to the tax balance sheet.

    /// Takes a part that was just read and files it by its kind. Throws `std::runtime_error` for a context or unit
    /// whose id is taken.
    void adopt(std::unique_ptr<InstancePart> part, ProcessingContext& context);
    void addReferenceElement(const xercesc::DOMElement& element) { m_referenceElements.push_back(&element); }
    /// Once the whole document is read: connects the parts and builds the indexes. What cannot be resolved is left for
    /// the checks.
    void postProcess(ProcessingContext& context);

    /// Connects the facts adopted since the last call with their contexts and units. A fact that is added to a
    /// finished instance needs this, and then `indexFact`.
    void resolveFactReferences();
    /// Files an item by its context and unit; a tuple is left out.
    void indexFact(const Fact& fact);

    /// Whoever may change the instance may change the parts that its lookups give.
    template <std::derived_from<InstancePart> Part>
    Part& edit(const Part& part) {
        return const_cast<Part&>(part);
    }

private:
    void handleContext(Context& newContext, ProcessingContext& context) override;
    void handleUnit(Unit& unit, ProcessingContext& context) override;
    void handleFact(Fact& fact, ProcessingContext& context) override;
    void handleLink(Link& link, ProcessingContext& context) override;
    void handleLocator(Locator& locator, ProcessingContext& context) override;
    void handleArc(Arc& arc, ProcessingContext& context) override;
    void handleFootnote(Footnote& footnote, ProcessingContext& context) override;

    void resolveLinks(ProcessingContext& context);
    void attachFootnotes(const Arc& arc);
    void buildFactIndexes();

    std::vector<std::unique_ptr<InstancePart>> m_adopted;

    ById<Context> m_contexts;
    ById<Unit> m_units;
    std::vector<const Fact*> m_topLevelFacts;
    std::vector<Fact*> m_pendingFacts;
    std::vector<Link*> m_links;
    std::vector<const xercesc::DOMElement*> m_referenceElements;

    FactIndex m_factsByConcept;
    FactsByContext m_factsByContext;
    /// Contexts are costly to compare, so each looks for its group once.
    std::unordered_map<const Context*, ContextGroup*> m_groupOfContext;
    std::set<const Hypercube*, CreationOrder> m_hypercubes;
};

} // namespace tarmeko_7_43
