#pragma once

#include "reader/Core/Dimensions/Dimension.h"
#include "reader/Core/Dimensions/PrimaryItem.h"

#include <deque>
#include <map>
#include <unordered_map>

namespace tarmeko_7_43 {

/// A hypercube within one dimensional relationship set. Its children are its dimensions.
class Hypercube final : public DimensionalXmlBasedObject {
public:
    using PrimaryItems = std::map<QualifiedName, const PrimaryItem*>;

    Hypercube(const Concept& hypercube, std::u16string_view role) : DimensionalXmlBasedObject(hypercube, role) {}

    /// The children. Each has-hypercube relationship that leads here adds all dimensions once more.
    std::span<const Dimension* const> getDimensions() const { return m_dimensions; }
    /// The last one of this name, or null.
    const Dimension* getDimension(const QualifiedName& name) const;

    /// The primary items and the members that inherit from them; of several with one name, the first.
    const PrimaryItems& getAllPrimaryItems() const { return m_all.byName; }
    const PrimaryItems& getNotAllPrimaryItems() const { return m_notAll.byName; }
    /// The same with repetitions, each item followed by those that inherit from it.
    const std::deque<PrimaryItem>& getAllPrimaryItemList() const { return m_all.inherited; }
    const std::deque<PrimaryItem>& getNotAllPrimaryItemList() const { return m_notAll.inherited; }
    /// Only the sources of the has-hypercube relationships. These alone have children.
    std::span<const PrimaryItem* const> getDirectAllPrimaryItems() const { return m_all.direct; }
    std::span<const PrimaryItem* const> getDirectNotAllPrimaryItems() const { return m_notAll.direct; }

    void addChild(DimensionalXmlBasedObject& child, ProcessingContext& context) override;
    void dump(unsigned level, std::ostream& out) const override;
    void accept(ITaxonomyPartHandler& handler, ProcessingContext& context) override;
    void accept(IValidatingTaxonomyPartHandler& handler, ProcessingContext& context) const override;
    void acceptAll(IValidatingTaxonomyPartHandler& handler, ProcessingContext& context) const override;

    // While the taxonomy is built.

    void addPrimaryItem(PrimaryItem& item, ProcessingContext& context);
    std::span<PrimaryItem* const> getDirectPrimaryItems(Relation relation) { return getItems(relation).direct; }
    /// Called once the members of the primary items are linked: hands the hypercube down to their concepts.
    void complete(Taxonomy& taxonomy);

private:
    struct Items {
        std::vector<PrimaryItem*> direct;
        std::deque<PrimaryItem> inherited;
        PrimaryItems byName;
    };

    Items& getItems(Relation relation) { return relation == Relation::all ? m_all : m_notAll; }
    void createInheritedPrimaryItem(const Concept& heir, const PrimaryItem& source, Taxonomy& taxonomy);

    std::vector<const Dimension*> m_dimensions;
    std::unordered_map<QualifiedName, const Dimension*> m_dimensionsByName;
    Items m_all;
    Items m_notAll;
};

} // namespace tarmeko_7_43
