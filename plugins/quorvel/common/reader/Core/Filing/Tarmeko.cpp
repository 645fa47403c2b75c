/*
 * Gathers what the filing checks ask about one instance while the object is constructed, and later
 * carries out the transfer to the tax balance sheet on request. Contexts come first, facts are
 * read with their help, and the profile is drawn from both, so the order in which the members are
 * declared matters. The transfer has two halves: the entries are summed without touching the
 * instance, then the totals are written into it.
 */
#include "reader/Core/Filing/Tarmeko.h"

#include "reader/Core/Context/ProcessingContext.h"
#include "reader/Core/Filing/NetIncome.h"
#include "reader/Core/Findings/ResultHandler.h"

namespace tarmeko_7_43 {
namespace {

/// Only the transfer may give this position a value.
void checkCollectedProfitItem(const Instance& instance, ProcessingContext& run) {
    const QualifiedName& name = run.getTaxonomyInfo().getConceptName(ConceptCode::CollItemChangeProfitHbst);
    if (const Fact* fact = instance.getFactsByConcept().findFirst(name))
        report<FehlerVytSammelpostenGuVNichtUebermittelbar>(*fact, "vyt_sammelposten_guv_uebermittelt", run);
}

} // namespace

Tarmeko::Tarmeko(Instance& instance, const ResultHandler& results, ProcessingContext& run)
    : m_instance(instance), m_results(results), m_run(run), m_index(TaxonomyIndex::of(run)), m_contexts(instance, run),
      m_facts(instance, m_contexts, run), m_profile(readFilingProfile(m_facts, m_contexts, run)),
      m_taxBalanceSheetPresent(!m_profile.isHGBM()) {
    checkCollectedProfitItem(instance, run);

    const Module industryKind = m_profile.specialStandards.industryKind;
    if (industryKind == Module::gaap || industryKind == Module::bra)
        m_netIncome = computeNetIncome(m_facts, run);

    for (const TransferRecord& record : run.getTaxonomyInfo().getTransferRecords())
        m_transferPositions.emplace_back(record, run.getTaxonomyInfo(), m_index, industryKind);
}

bool Tarmeko::isFactValueZero(const Fact& fact) const {
    return readAmount(fact, m_run).isZero();
}

bool Tarmeko::evaluateTransfer() {
    if (m_taxBalanceSheetPresent) {
        m_run.logInfo("Ueberleitung/Umgliederung wird nicht ausgewertet, da bereits eine Steuerbilanz vorliegt.");
        return false;
    }
    m_run.logInfo("Ueberleitung/Umgliederung wird nun ausgewertet.");
    m_transferResults = writeTransferResults(sumTransferEntries(*this, m_results), m_instance, m_contexts, m_run);
    // Set only once the results are stored: an exception on the way leaves it false. A second call
    // then stops at the test above, so the amounts cannot be added twice.
    m_taxBalanceSheetPresent = true;
    return true;
}

} // namespace tarmeko_7_43
