/*
 * Narrows the concepts marked as mandatory to those that this filing owes. It starts from a copy
 * of the full set, and each step erases positions by a test that looks only at the position and
 * the filing. No step depends on what another has removed, so their order does not change the
 * result.
 */
#include "reader/XbrlValidation/Filing/RequiredConcepts.h"

#include "reader/Core/Filing/NetworkPredicates.h"
#include "reader/XbrlValidation/Filing/CheckedFiling.h"

namespace tarmeko_7_43 {
namespace {

void keepOnlyGeneralInformation(ConceptSet& required, const CheckedFiling& filing) {
    std::erase_if(required, [&](const Concept* position) {
        return position->getQName().getNamespaceUri() != filing.info.getModuleNamespace(Module::gcd);
    });
}

/// Banks, insurers and payment institutions have notes of their own.
void dropPositionsOnlyInGaapNotes(ConceptSet& required, const CheckedFiling& filing) {
    // Negating the link role makes the id select the networks of the other roles, which shows
    // whether a position also occurs outside these notes.
    NetworkId otherRoles = filing.info.getNetworkId(NetworkCode::PresNotesGaap);
    otherRoles.negateLinkRole();
    const CombinedNetworks otherStatements(filing.taxonomy.getNetworkContainer().getNetworks(otherRoles));
    const CombinedNetworks* notes = filing.index.lookupByCode(NetworkCode::PresNotesGaap);

    // All three conditions must hold. A position that also occurs in another statement, or that
    // belongs to the filer's own statement module, stays required.
    std::erase_if(required, [&](const Concept* position) {
        return position->getQName().getNamespaceUri() != filing.info.getStatementModuleNamespace() &&
               hasChildConcepts(position, notes) && !isConceptInNetworks(position, &otherStatements);
    });
}

/// The special cases show the full income statement even to a micro-entity, whose own is shorter.
void dropPositionsOnlyInFullIncomeStatement(ConceptSet& required, const CheckedFiling& filing) {
    using enum NetworkCode;
    const CombinedNetworks* specialCases = filing.index.lookupByCode(PresDeterminationOfTaxableIncomeSpecialCases);
    const CombinedNetworks* incomeStatement = filing.index.lookupByCode(PresIncomeStatement);

    // The first test looks only below the income statement within the special cases, so their
    // balance sheet positions are not touched.
    std::erase_if(required, [&](const Concept* position) {
        return isConceptInNetworks(position, specialCases, filing.localNameOf(ConceptCode::IncomeStatement)) &&
               !hasChildConcepts(position, incomeStatement);
    });
}

void dropPositionsInvalidAtClosingDate(ConceptSet& required, const CheckedFiling& filing) {
    std::erase_if(required,
                  [&](const Concept* position) { return !filing.references.isTransmittable(position->getQName()); });
}

} // namespace

ConceptSet selectRequiredConcepts(const CheckedFiling& filing) {
    ConceptSet required = filing.references.getMandatoryConcepts();
    // Unless the filing is final and has a statement type, nothing outside the module gcd is
    // demanded.
    if (!filing.profile.isFinalWithStatementType())
        keepOnlyGeneralInformation(required, filing);
    if (filing.isIndustryKind(Module::fi, Module::ins, Module::pi))
        dropPositionsOnlyInGaapNotes(required, filing);
    if (filing.info.isMicroBilG())
        dropPositionsOnlyInFullIncomeStatement(required, filing);
    // Before 5.4 positions are not tested for being transmittable and remain required.
    if (filing.info.getVersion() >= TaxonomyVersion::v5_4)
        dropPositionsInvalidAtClosingDate(required, filing);
    return required;
}

} // namespace tarmeko_7_43
