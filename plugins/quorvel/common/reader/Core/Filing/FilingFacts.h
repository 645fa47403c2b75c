#pragma once

#include "reader/Core/Instance/FactIndex.h"

#include <vector>

namespace tarmeko_7_43 {

class Concept;
class Context;
class FilingContexts;
class Instance;
class ProcessingContext;

/// The facts of an instance as the filing rules look them up. Facts that the transfer creates are not among them.
///
/// The taxonomy writes an enumeration as a tuple whose content is a choice over a ".head" concept; the concept of the
/// member that a filing puts there is the value. A fact lies in the reference period if its context equals the
/// reference context or the complementary instant context.
class FilingFacts {
public:
    /// One index for the items of each pair of equal contexts and equal units, in the order of these pairs.
    using Groups = std::vector<FactIndex>;

    /// What `getUniqueFact` does if the choice is not made, or made more than once.
    enum class Need {
        optional,  ///< Nothing.
        expected,  ///< Reports that it is not made.
        essential, ///< Reports either, and throws `AbortException`.
    };

    /// All arguments must outlive the object.
    FilingFacts(const Instance& instance, const FilingContexts& contexts, ProcessingContext& run);

    // In the reference period.

    /// The concept's facts.
    Facts findFacts(const QualifiedName& name) const { return m_referenceFacts.find(name); }
    /// Its only fact; null if that is nil, or if there are none or several.
    const Fact* getUniqueNonSelectFactFiscalYear(const QualifiedName& name) const;
    /// The tuples of this concept, once for each fact that they enclose at any depth.
    Facts findFactsByConcept(const QualifiedName& tuple) const { return m_enclosingTuples.find(tuple); }
    /// The chosen members of a repeatable choice, and of a single choice.
    Facts findRelevantFacts(const QualifiedName& tuple) const { return m_repeatableChoiceMembers.find(tuple); }
    Facts findSingleChoiceFacts(const QualifiedName& tuple) const { return m_singleChoiceMembers.find(tuple); }
    /// The first member of a single choice in document order that is not nil, or null.
    const Fact* getUniqueFact(const QualifiedName& tuple, Need need = Need::optional) const;

    // In any period.

    const Groups& getSingleChoiceGroups() const { return m_singleChoiceGroups; }
    const Groups& getRepeatableChoiceGroups() const { return m_repeatableChoiceGroups; }
    /// The items that are no members of a choice.
    const Groups& getPlainGroups() const { return m_plainGroups; }

private:
    void addReferenceFact(const Fact& fact);
    void addGroup(const FactIndex& group);

    const Context& m_referenceContext;
    ProcessingContext& m_run;

    FactIndex m_referenceFacts;
    FactIndex m_enclosingTuples;
    FactIndex m_singleChoiceMembers;
    FactIndex m_repeatableChoiceMembers;
    Groups m_singleChoiceGroups;
    Groups m_repeatableChoiceGroups;
    Groups m_plainGroups;
};

/// Whether there is a concept, and its name ends in ".head".
bool isHeadConcept(const Concept* subject);

/// Whether the name of the head, or else that of the member, continues the name of the tuple.
bool isTupleNamePrefix(const Concept& member, const Concept& head, const Concept& tuple);

/// Line and column, which give document order.
using FactPosition = std::pair<std::uint64_t, std::uint64_t>;
FactPosition positionOf(const Fact& fact);

} // namespace tarmeko_7_43
