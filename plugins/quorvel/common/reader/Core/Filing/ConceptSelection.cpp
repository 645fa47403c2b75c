/*
 * Turns the network codes and root names of one report element into branches to include or
 * exclude, then tests single concepts against them. The checks on name and hypercubes come first,
 * so the networks are walked only for concepts that pass both. A concept must then stand in at
 * least one included branch and in no excluded one.
 */
#include "reader/Core/Filing/ConceptSelection.h"

#include "reader/Core/Filing/NetworkPredicates.h"
#include "reader/Core/Filing/TaxonomyIndex.h"

#include <algorithm>
#include <ranges>

namespace tarmeko_7_43 {

ConceptSelection::ConceptSelection(const ReportElementInfo& element, const TaxonomyIndex& index) : m_element(element) {
    for (const NetworkCode code : element.networkCodes) {
        const CombinedNetworks* networks = index.lookupByCode(code);
        // Without root names, one branch with an empty position stands for the whole networks. An
        // element without network codes gets no branches and so matches nothing.
        if (element.statementRootNames.empty())
            m_included.push_back({networks, {}});
        for (const std::u16string& position : element.statementRootNames)
            m_included.push_back({networks, position});
        for (const std::u16string& position : element.rootConceptNames)
            m_excluded.push_back({networks, position});
    }
}

bool ConceptSelection::matches(const Concept& subject) const {
    const auto holdsSubject = [&](const Branch& branch) {
        return isConceptInNetworks(&subject, branch.networks, branch.position);
    };
    return hasFittingName(subject) && hasFittingHypercubes(subject) && std::ranges::any_of(m_included, holdsSubject) &&
           std::ranges::none_of(m_excluded, holdsSubject);
}

bool ConceptSelection::hasFittingName(const Concept& subject) const {
    const std::u16string& name = subject.getQName().getLocalName();
    // The root concept is only a prefix, but a second concept must equal the whole name: with
    // `a.b` and `a.b.c`, the name `a.b.c.d` fails.
    return name.starts_with(m_element.rootConcept) &&
           (m_element.secondConcept.empty() || name == m_element.secondConcept);
}

bool ConceptSelection::hasFittingHypercubes(const Concept& subject) const {
    const Concept::Hypercubes& hypercubes = subject.getPrimaryItems();
    if (m_element.extraFlag && !hypercubes.empty())
        return false;
    return m_element.hypercube.empty() ||
           std::ranges::any_of(std::views::keys(hypercubes),
                               [&](const QualifiedName& name) { return name.getLocalName() == m_element.hypercube; });
}

} // namespace tarmeko_7_43
