/*
 * Finds equity balances that a partner holds on the kind of account meant for the other kind of
 * partner. A first pass over the shareholder keys of the reference context maps each key to one of
 * two constant descriptors, and a second pass over the year-end cells of the equity table looks up
 * the key of each balance there. The account is then tested against the branch named by the
 * opposite descriptor. The descriptors are compared by address, so each must remain a single
 * object.
 */
#include "reader/XbrlValidation/Filing/AccTypeForPartnerGroupCheck.h"

#include "reader/Core/Filing/NetworkPredicates.h"
#include "reader/XbrlValidation/Filing/Table.h"

#include <map>
#include <string>

namespace tarmeko_7_43 {
namespace {

struct Liability {
    const char* name;
    ConceptGroupCode partnerGroups;
    ConceptCode accounts; ///< The kinds of account for such partners stand below this one.
};

constexpr Liability limited{"Teilhafter", ConceptGroupCode::LimitedPartnerGroups, ConceptCode::KKELimitedPartners};
constexpr Liability unlimited{"Vollhafter", ConceptGroupCode::UnlimitedPartnerGroups,
                              ConceptCode::KKEUnlimitedPartners};

using LiabilityByPartnerKey = std::map<std::u16string_view, const Liability*>;

/// Null if the shareholder belongs to no group of either kind.
const Liability* liabilityOf(const Fact& shareholder, const CheckedFiling& filing) {
    for (const Fact* choice : shareholder.getChildren()) {
        if (choice->isNil() || choice->getQName() != filing.nameOf(ConceptCode::ShareholderGroup))
            continue;
        for (const Fact* group : choice->getChildren())
            for (const Liability* liability : {&limited, &unlimited})
                if (!group->isNil() &&
                    filing.info.getConceptGroup(liability->partnerGroups).contains(group->getQName()))
                    return liability;
    }
    return nullptr;
}

/// A key that partners of both kinds share counts as a limited partner's.
LiabilityByPartnerKey classifyPartners(const CheckedFiling& filing) {
    // The map holds views and owns no text, so the key values it is filled from must outlive it.
    LiabilityByPartnerKey partners;
    const FactIndex& facts = filing.contexts.getReferenceContext().getFacts();
    for (const Fact* key : facts.find(filing.nameOf(ConceptCode::ShareholderId))) {
        const Fact* shareholder = key->getParent();
        if (key->isNil() || !shareholder || shareholder->getQName() != filing.nameOf(ConceptCode::Shareholder))
            continue;
        // A new key starts with a null pointer, which differs from `&limited`, so the first kind
        // found is stored. After that `limited` stays and `unlimited` gives way, whichever order
        // the facts come in.
        if (const Liability* liability = liabilityOf(*shareholder, filing))
            if (const Liability*& known = partners[key->getValue()]; known != &limited)
                known = liability;
    }
    return partners;
}

} // namespace

void checkAccountTypesOfPartners(const CheckedFiling& filing) {
    const LiabilityByPartnerKey partners = classifyPartners(filing);
    const CombinedNetworks* accounts = filing.index.lookupByCode(NetworkCode::PresChangesEquityAccounts);
    const Table balances = Table(TableShape::equityAccounts, filing).ofConcept(ConceptCode::KKESumYearEnd);

    for (const auto& [balance, account] : balances.getCells()) {
        if (balance.isNil() || filing.tarmeko.isFactValueZero(balance))
            continue;
        const std::u16string key =
            FactCoordinates(balance).getValue(filing.nameOf(DimensionCode::DimPartnerKey)).toString();
        const auto partner = partners.find(key);
        // A key that was not classified gives nothing to compare with, so its balance is passed
        // over.
        if (partner == partners.end())
            continue;

        const Liability& own = *partner->second;
        const Liability& other = &own == &limited ? unlimited : limited;
        // Just the opposite branch is searched: for a Teilhafter it is the one named by
        // `KKEUnlimitedPartners`. An account that lies in neither branch therefore passes.
        if (isConceptInNetworks(filing.taxonomy.getConcept(account), accounts, filing.localNameOf(other.accounts)))
            report<FehlerVytGesellschaftergruppenfremdKKEndbestand>(balance, key, account, own.name, other.name,
                                                                    "vyt_unzulaessig_gesellschaftergruppe", filing.run);
    }
}

} // namespace tarmeko_7_43
