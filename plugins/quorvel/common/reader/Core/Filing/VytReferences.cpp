/*
 * Narrows the marks of a taxonomy to those that hold for one filing. The constructor tests dated
 * marks against the fiscal year, mandatory concepts by its begin and transmittable ones by the
 * balance-sheet date, and then settles the legal form from the status fact. If the filing lacks
 * one of these dates, the marks tested against it all stay in force.
 */
#include "reader/Core/Filing/VytReferences.h"

#include "reader/Core/Context/ProcessingContext.h"
#include "reader/Core/Filing/Tarmeko.h"

namespace tarmeko_7_43 {
namespace {

using Validity = ReferenceMarks::Validity;

bool hasExpired(const Validity& validity, const XMLDateTime& date) {
    return validity.through && mayBeAfter(date, *validity.through);
}

// The first day counts here: with `since` at 2020-12-31, a balance sheet of 2020-12-31 is covered,
// but a fiscal year that begins on that day is not.
bool coversBalanceSheetDate(const Validity& validity, const XMLDateTime& date) {
    return !(validity.since && isBefore(date, *validity.since)) && !hasExpired(validity, date);
}

/// A fiscal year must begin after the first day of the validity, not on it.
bool coversFiscalYear(const Validity& validity, const XMLDateTime& begin) {
    return (!validity.since || mayBeAfter(begin, *validity.since)) && !hasExpired(validity, begin);
}

ConceptSet requiredIn(const FiscalYear& year, std::span<const ReferenceMarks::DatedConcept> requirements) {
    ConceptSet required;
    for (const auto& [subject, validity] : requirements)
        if (!year.begin || coversFiscalYear(validity, *year.begin))
            required.insert(subject);
    return required;
}

bool optsForCorporationTax(const Context& reference, const TaxonomyInfo& info) {
    if (info.getVersion() < TaxonomyVersion::v6_6)
        return false;
    const Fact* option = reference.getFacts().findFirst({info.getModuleNamespace(Module::gcd), corporationTaxOption});
    return option && !option->isNil() && option->getValue() == u"true";
}

/// Up to version 5.3 the legal statuses carry no marks.
LegalFormFlags classifyByCatalogue(const QualifiedName& status, const TaxonomyInfo& info) {
    // Each group is asked separately. A status in none of them gives flags that are all false, and
    // `getLegalForm` is still not null.
    return {.eu = info.getConceptGroup(ConceptGroupCode::LegalStatusGroupSoleTraders).contains(status),
            .kst = info.getConceptGroup(ConceptGroupCode::LegalStatusGroupCorporations).contains(status),
            .pg = info.getConceptGroup(ConceptGroupCode::LegalStatusGroupPartnerships).contains(status)};
}

} // namespace

VytReferences::VytReferences(const Tarmeko& filing) : m_marks(filing.getIndex().getMarks()) {
    const FiscalYear& year = filing.getContexts().getFiscalYear();
    m_mandatoryConcepts = requiredIn(year, m_marks.mandatory);
    m_sumMandatoryConcepts = requiredIn(year, m_marks.sumMandatory);
    // One entry that excludes the date is enough to bar a concept, while in `requiredIn` one entry
    // that covers the year is enough to require it.
    for (const auto& [subject, validity] : m_marks.transmittable)
        if (year.balanceSheetDate && !coversBalanceSheetDate(validity, *year.balanceSheetDate))
            m_notTransmittable.insert(subject->getQName());
    determineLegalForm(filing);
}

void VytReferences::determineLegalForm(const Tarmeko& filing) {
    const Fact* status = filing.getProfile().legalStatusFact;
    // Returning here leaves `m_legalForm` empty and the option flag false, so `getLegalForm` gives
    // null.
    if (!status || m_marks.notPermittedForSubmission.contains(status->getQName()))
        return;

    const TaxonomyInfo& info = filing.getProcessingContext().getTaxonomyInfo();
    m_taxedAsCorporation = optsForCorporationTax(filing.getContexts().getReferenceContext(), info);
    // The option overrides the status: a partnership that opts gets `kst` alone, and
    // `getLegalFormMarks` switches to the marks under the option.
    if (m_taxedAsCorporation)
        m_legalForm = LegalFormFlags{.kst = true};
    else if (const auto marked = m_marks.legalForms.find(status->getQName()); marked != m_marks.legalForms.end())
        m_legalForm = marked->second;
    else
        m_legalForm = classifyByCatalogue(status->getQName(), info);
}

} // namespace tarmeko_7_43
