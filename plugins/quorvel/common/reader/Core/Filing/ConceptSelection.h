#pragma once

#include "reader/Core/TaxonomyInfo/ReportElementInfo.h"

#include <string_view>
#include <vector>

namespace tarmeko_7_43 {

class CombinedNetworks;
class Concept;
class TaxonomyIndex;

/// Decides which concepts make up a report element. It walks the networks for each question; a run asks
/// `TaxonomyIndex::getReportSections`, which knows all the answers.
class ConceptSelection {
public:
    /// Both arguments must outlive the selection.
    ConceptSelection(const ReportElementInfo& element, const TaxonomyIndex& index);

    bool matches(const Concept& subject) const;

private:
    /// A position with all that stands below it, or without a name, the whole networks.
    struct Branch {
        const CombinedNetworks* networks;
        std::u16string_view position;
    };

    bool hasFittingName(const Concept& subject) const;
    bool hasFittingHypercubes(const Concept& subject) const;

    const ReportElementInfo& m_element;
    std::vector<Branch> m_included;
    std::vector<Branch> m_excluded;
};

} // namespace tarmeko_7_43
