#pragma once

#include "reader/Core/Dimensions/Hypercube.h"
#include "reader/Core/Text/ByteOrder.h"

#include <memory>

namespace tarmeko_7_43 {

/// The dimensional relationship set of one link role: the hypercubes that its primary items have, all that follows
/// from them in this or a target role, and the orphans, structures of this role that no primary item reaches.
class DRS {
public:
    using HypercubesByRole = std::map<std::u16string_view, std::vector<const Hypercube*>, ByteOrder>;

    explicit DRS(std::u16string_view role) : m_role(role) {}

    std::u16string_view getRole() const { return m_role; }

    /// Orphan hypercubes are in neither map.
    const std::map<QualifiedName, const Hypercube*>& getHypercubes() const { return m_hypercubes; }
    /// Under their own roles, in the order of their creation.
    const HypercubesByRole& getHypercubesByRole() const { return m_hypercubesByRole; }
    const Hypercube* getHypercube(const QualifiedName& name) const;
    /// The roots of the orphan structures: hypercubes, dimensions and domains.
    std::span<const DimensionalXmlBasedObject* const> getOrphans() const { return m_orphans; }

    /// Whether a relationship of this arcrole, or of any, brought the concept into the set. Orphan roots do not count.
    bool hasObject(std::u16string_view arcrole, const Concept& subject) const;
    bool containsConcept(const Concept& subject) const { return m_arcrolesByConcept.contains(&subject); }

    /// The first cycle in the trees below the hypercubes. Orphans and primary items are not examined.
    const std::optional<DirectCycle>& getDirectCycle() const { return m_cycle; }
    bool hasDirectCycle() const { return m_cycle.has_value(); }

    /// Throws `std::runtime_error` for a name or role that is no plain text.
    void dump(std::ostream& out) const;
    /// Offers the hypercubes, then the orphan roots; each hypercube is followed by its dimensions.
    void acceptAll(IValidatingTaxonomyPartHandler& handler, ProcessingContext& context) const;

private:
    friend class DRSBuilder;

    template <class Object, class... Arguments>
    Object& createObject(Arguments&&... arguments) {
        auto object = std::make_unique<Object>(std::forward<Arguments>(arguments)...);
        Object& created = *object;
        m_objects.push_back(std::move(object));
        return created;
    }

    Hypercube& getOrCreateHypercube(const Concept& subject, std::u16string_view arcrole, ProcessingContext& context);
    void addOrphan(const DimensionalXmlBasedObject& root, std::string_view kind, ProcessingContext& context);
    void addConcept(std::u16string_view arcrole, const Concept& subject);
    void searchDirectCycle();

    std::u16string_view m_role;
    std::vector<std::unique_ptr<DimensionalXmlBasedObject>> m_objects;
    std::map<QualifiedName, const Hypercube*> m_hypercubes;
    std::map<QualifiedName, Hypercube*> m_growingHypercubes; ///< The same, for the builder.
    HypercubesByRole m_hypercubesByRole;
    std::vector<const DimensionalXmlBasedObject*> m_orphans;
    std::unordered_map<const Concept*, std::vector<std::u16string_view>> m_arcrolesByConcept;
    std::optional<DirectCycle> m_cycle;
};

} // namespace tarmeko_7_43
