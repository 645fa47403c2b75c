/*
 * Prepares lookups over a taxonomy, from network code to combined networks and from concept to
 * report elements. The constructor fills them in a fixed order, because the concept selections and
 * the reference marks are worked out with the networks. Afterwards the getters only read, so a run
 * fetches the shared index with `of` and asks it directly.
 */
#include "reader/Core/Filing/TaxonomyIndex.h"

#include "reader/Core/Context/ProcessingContext.h"
#include "reader/Core/Filing/ConceptSelection.h"
#include "reader/Core/Taxonomy/Lookup.h"
#include "reader/Core/Taxonomy/Taxonomy.h"
#include "reader/Core/Text/RuntimeError.h"

namespace tarmeko_7_43 {

TaxonomyIndex::TaxonomyIndex(const Taxonomy& taxonomy, const TaxonomyInfo& info) {
    buildNetworksByCode(taxonomy, info);
    assignReportSections(taxonomy, info);
    try {
        m_marks = readReferenceMarks(taxonomy, info, getNetworks(NetworkCode::PresAnyRole));
    } catch (const FatalErrorException& fault) {
        // Kept rather than passed on, so that the networks and report sections stay usable;
        // `getMarks` throws a copy to those who ask for the marks.
        m_faultOfMarks = fault;
    }
}

const TaxonomyIndex& TaxonomyIndex::of(const ProcessingContext& run) {
    const auto* index = run.getTaxonomy() ? run.getTaxonomy()->getAnnex().find<TaxonomyIndex>() : nullptr;
    if (!index)
        throw runtimeError("Die Taxonomie ist keine E-Bilanz-Taxonomie.");
    return *index;
}

void TaxonomyIndex::buildNetworksByCode(const Taxonomy& taxonomy, const TaxonomyInfo& info) {
    // `NoNetwork` ends the range and is itself left out.
    for (std::int32_t number = 0; number < static_cast<std::int32_t>(NetworkCode::NoNetwork); ++number) {
        const NetworkCode code{number};
        if (const NetworkId& pattern = info.getNetworkId(code); pattern != NetworkId())
            m_networks.try_emplace(code, taxonomy.getNetworkContainer().getNetworks(pattern));
    }

    // Several elements may carry the same code; the first entry stays, and a later one would hold
    // the same pointer. The pointers lead into `m_networks`, which must be complete in content but
    // may grow, since a `std::map` does not move its nodes.
    for (const auto& [id, element] : info.getReportElementInfos())
        for (const NetworkCode code : element.networkCodes)
            if (m_networks.contains(code))
                m_networksByCode.emplace(code, &getNetworks(code));
    // Entered even if there is no pattern for it: the pointer then leads to the empty `none` of
    // `getNetworks` and is not null.
    m_networksByCode.emplace(NetworkCode::PresAnyRole, &getNetworks(NetworkCode::PresAnyRole));
}

void TaxonomyIndex::assignReportSections(const Taxonomy& taxonomy, const TaxonomyInfo& info) {
    for (const auto& [id, element] : info.getReportElementInfos()) {
        const ConceptSelection selection(element, *this);
        for (const Concept* subject : taxonomy.getParts())
            if (selection.matches(*subject))
                m_reportSections[subject].insert(id);
    }
}

const CombinedNetworks& TaxonomyIndex::getNetworks(NetworkCode code) const {
    static const CombinedNetworks none;
    const auto entry = m_networks.find(code);
    return entry == m_networks.end() ? none : entry->second;
}

const CombinedNetworks* TaxonomyIndex::lookupByCode(NetworkCode code) const {
    return findOrNull(m_networksByCode, code);
}

ReportSections TaxonomyIndex::getReportSections(const Concept& subject) const {
    const auto entry = m_reportSections.find(&subject);
    return entry == m_reportSections.end() ? ReportSections() : entry->second;
}

const ReferenceMarks& TaxonomyIndex::getMarks() const {
    if (m_faultOfMarks)
        throw FatalErrorException(*m_faultOfMarks);
    return m_marks;
}

} // namespace tarmeko_7_43
