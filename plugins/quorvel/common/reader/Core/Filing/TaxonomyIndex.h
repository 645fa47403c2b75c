#pragma once

#include "reader/Core/Filing/ReferenceMarks.h"
#include "reader/Core/Taxonomy/CombinedNetworks.h"
#include "reader/Core/TaxonomyInfo/TaxonomyInfo.h"
#include "reader/Core/Text/TarmekoException.h"

#include <bitset>
#include <map>
#include <optional>
#include <unordered_map>

namespace tarmeko_7_43 {

class ProcessingContext;
class Taxonomy;

/// The report elements to which one concept belongs.
class ReportSections {
public:
    bool contains(ReportElementId section) const { return m_sections.test(static_cast<std::size_t>(section)); }
    bool empty() const { return m_sections.none(); }
    void insert(ReportElementId section) { m_sections.set(static_cast<std::size_t>(section)); }

private:
    std::bitset<static_cast<std::size_t>(ReportElementId::businessAssetsComparison) + 1> m_sections;
};

/// What the filing rules ask of a taxonomy, worked out once and kept in its annex. Immutable, and shared by all runs.
class TaxonomyIndex {
public:
    /// The taxonomy must be complete. Both arguments must outlive the index.
    TaxonomyIndex(const Taxonomy& taxonomy, const TaxonomyInfo& info);

    /// The index of the run's taxonomy. Throws `std::runtime_error` if there is none.
    static const TaxonomyIndex& of(const ProcessingContext& run);

    /// The networks that the code stands for; none if this module and version lack the code.
    const CombinedNetworks& getNetworks(NetworkCode code) const;
    /// The same for `PresAnyRole` and the codes that carry a report element of this taxonomy. Null for all others.
    const CombinedNetworks* lookupByCode(NetworkCode code) const;

    /// The report elements whose `ConceptSelection` the concept matches.
    ReportSections getReportSections(const Concept& subject) const;

    /// Throws `FatalErrorException`, in every run that asks, if the marks are inconsistent.
    const ReferenceMarks& getMarks() const;

private:
    void buildNetworksByCode(const Taxonomy& taxonomy, const TaxonomyInfo& info);
    void assignReportSections(const Taxonomy& taxonomy, const TaxonomyInfo& info);

    std::map<NetworkCode, CombinedNetworks> m_networks;
    std::map<NetworkCode, const CombinedNetworks*> m_networksByCode;
    std::unordered_map<const Concept*, ReportSections> m_reportSections;
    ReferenceMarks m_marks;
    std::optional<FatalErrorException> m_faultOfMarks;
};

} // namespace tarmeko_7_43
