/*
 * Tests how amounts are written and which positions a filing uses. Some checks take a single fact
 * or context and are called for each by their caller, while those that take the filing alone walk
 * the facts or tables themselves. The tests at the balance-sheet date all go through one helper,
 * which differs by use just in the element it points to. The rule for partners' equity is held by
 * a small class that asks where a position stands in the presentation of the balance sheet.
 */
#include "reader/XbrlValidation/Filing/ChecksForFactsTarmeko.h"

#include "reader/Core/Filing/NetworkPredicates.h"
#include "reader/Core/Text/StandardUris.h"

#include <algorithm>
#include <array>

namespace tarmeko_7_43 {
namespace {

using enum ConceptCode;

constexpr int centDigits = 2;
constexpr const char* notTransmittableKey = "vyt_position_not_transmittable";

// A nil fact has no number to judge, so the checks of decimals and digits skip it. The currency
// check does not use this test and so covers nil facts too.
bool isAmount(const Fact& fact) {
    return fact.isMonetary() && !fact.isNil();
}

/// The tuples that declare the position as their content, or else those that offer it as a choice.
std::span<const Concept* const> tuplesFor(const Concept& position) {
    // The position's own parents come first. The head of its substitution group is consulted just
    // when there are none, and an empty result means that the position belongs to no tuple.
    const Concept* head = position.getSubstitutionGroupHead();
    return position.getParents().empty() && isHeadConcept(head) ? head->getParents() : position.getParents();
}

std::u16string listNames(std::span<const Concept* const> concepts) {
    std::u16string list;
    for (const Concept* each : concepts)
        list += (list.empty() ? u"" : u", ") + each->getName();
    return list;
}

void requireValidAtBalanceSheetDate(const QualifiedName& position, const DOMElement& use, const CheckedFiling& filing) {
    if (!filing.references.isTransmittable(position))
        filing.results.get<FehlerVytPositionUngueltigBilanzstichtag>()(use, position, notTransmittableKey, filing.run);
}

/// Equity, and the deficit that it does not cover, as a special or supplementary balance sheet may show them.
class PartnersEquity {
public:
    explicit PartnersEquity(const CheckedFiling& filing)
        : m_filing(filing), m_balanceSheet(filing.index.lookupByCode(NetworkCode::PresBalanceSheet)) {}

    bool forbids(const Concept& position) const {
        // A position passes if it lies within an allowed one or above it. Passing the ancestors
        // keeps the path from the top of the branch down to the allowed position usable.
        const auto sharesPathWith = [&](ConceptCode allowed) {
            return isWithin(position, allowed) || leadsTo(position, allowed);
        };
        // Positions outside the two branches are never forbidden. Those within the uncovered
        // deficit of the equity branch are exempt before the allowed list is looked at.
        return (isWithin(position, Equity) || isWithin(position, AssDeficitNotCoveredByCapital)) &&
               !isWithin(position, EquityDeficitNotCoveredByCapital) &&
               std::ranges::none_of(allowedPositions, sharesPathWith);
    }

private:
    static constexpr ConceptCode allowedPositions[] = {EquitySubscribedPrivateAccountSP,
                                                       EquityNetIncomeTaxBalanceGenerally, AssDeficitPrivateAccountSP};

    bool isWithin(const Concept& position, ConceptCode branch) const {
        const std::u16string_view name = m_filing.localNameOf(branch);
        // A code that the taxonomy lacks has an empty name and is treated as a branch that
        // contains nothing.
        return !name.empty() && isConceptInNetworks(&position, m_balanceSheet, name);
    }

    // The reverse of `isWithin`: it looks up the allowed descendant and asks whether that one lies
    // below the position.
    bool leadsTo(const Concept& position, ConceptCode descendant) const {
        return isConceptInNetworks(m_filing.taxonomy.getConcept(m_filing.nameOf(descendant)), m_balanceSheet,
                                   position.getQName().getLocalName());
    }

    const CheckedFiling& m_filing;
    const CombinedNetworks* m_balanceSheet;
};

} // namespace

void checkMonetaryDecimals(const Fact& fact, const CheckedFiling& filing) {
    const XbrlDecimals& decimals = fact.getDecimals();
    // An amount without `decimals` is reported as well, because the attribute must be set before
    // its value is compared.
    if (isAmount(fact) && !(decimals.isSet() && (decimals.isINF() || decimals.getValue() == centDigits)))
        report<FehlerVytMonetaryDecimals>(fact, "vyt_monetaere_fakten_decimals_2", filing.run);
}

void checkMonetaryCurrency(const Fact& fact, const CheckedFiling& filing) {
    const auto isEuro = [](const QualifiedName& measure) { return measure.is(ns::iso4217, u"EUR"); };
    // Every measure of the unit must be the euro, so a unit of euros per share fails. A fact
    // without a unit is passed over here.
    if (fact.isMonetary() && fact.getUnit() && !std::ranges::all_of(fact.getUnit()->getMeasures(), isEuro))
        report<FehlerVytWaehrungNichtEUR>(fact, "vyt_monetaere_fakten_waehrung_eur", filing.run);
}

void checkMonetaryFractionDigits(const Fact& fact, const CheckedFiling& filing) {
    if (!isAmount(fact))
        return;
    const std::u16string& value = fact.getValue();
    const std::size_t point = value.rfind(u'.');
    // For "12.50" the point is at 2, and 5 - 2 - 1 gives 2 digits. The test for `npos` must stay:
    // for "12" the unsigned subtraction would wrap round to 2 and let a value without a point
    // pass.
    if (point == value.npos || value.size() - point - 1 != centDigits)
        report<FehlerVytMonetaryNachkommastellen>(fact, value, "vyt_monetaere_fakten_zwei_nachkommastellen",
                                                  filing.run);
}

void checkTuplePosition(const Fact& fact, const CheckedFiling& filing) {
    // Having some parent is enough here. Whether it is the right tuple is not examined.
    if (fact.getParent())
        return;
    if (const auto tuples = tuplesFor(fact.getConcept()); !tuples.empty())
        report<FehlerVytPositionAusserhalbTupel>(fact, listNames(tuples), "vyt_tupelposition", filing.run);
}

void checkFactValidAtBalanceSheetDate(const Fact& fact, const CheckedFiling& filing) {
    requireValidAtBalanceSheetDate(fact.getQName(), *fact.getElement(), filing);
}

void checkContextMembersValidAtBalanceSheetDate(const Context& subject, const CheckedFiling& filing) {
    for (const Context::DimensionMember& member : subject.getDimensionMembers())
        if (member.isExplicit())
            requireValidAtBalanceSheetDate(member.getMember(), member.getElement(), filing);
}

void checkTransferFactsValidAtBalanceSheetDate(const CheckedFiling& filing) {
    for (const auto& [name, facts] : filing.tarmeko.getTransferResults().createdFacts)
        for (const Fact* fact : facts)
            checkFactValidAtBalanceSheetDate(*fact, filing);
}

void checkSpecialBalanceSheetPositions(const CheckedFiling& filing) {
    const bool isOfOnePartner = filing.profile.isSonderbilanz || filing.profile.isErgaenzungsbilanz;
    // Both conditions must hold: the balance sheet belongs to one partner, and the industry kind
    // is `gaap` or `bra`.
    if (!isOfOnePartner || !filing.isIndustryKind(Module::gaap, Module::bra))
        return;

    const PartnersEquity equity(filing);
    const QualifiedName& ruling = filing.nameOf(StatementTypeTax);
    for (const auto& [name, facts] : filing.tarmeko.getInstance().getFactsByConcept())
        if (equity.forbids(facts.front()->getConcept()))
            for (const Fact* fact : facts)
                if (!fact->isNil())
                    report<FehlerVytPositionUnzulaessigBeiSonderbilanz>(*fact, ruling, "vyt_unzulaessig_sonderbilanz",
                                                                        filing.run);
}

void checkTransmittablePositions(const CheckedFiling& filing) {
    const CombinedNetworks* presentation = filing.index.lookupByCode(NetworkCode::PresAnyRole);
    // The answer depends on the concept alone, so it is sought once and then applied to all its
    // facts, nil ones included.
    for (const auto& [name, facts] : filing.tarmeko.getInstance().getFactsByConcept())
        if (!hasChildConcepts(&facts.front()->getConcept(), presentation))
            for (const Fact* fact : facts)
                report<FehlerVytPositionNichtUebermittelbar>(*fact->getElement(), notTransmittableKey, filing.run);
}

void checkFixedAssetScheduleCount(const CheckedFiling& filing) {
    constexpr std::array forms{FixedAssetsHypercube, FixedAssetsHypercubeShort, FixedAssetsHypercubeNet};
    const auto isSchedule = [&](const Hypercube* table) {
        return std::ranges::any_of(
            forms, [&](ConceptCode form) { return table->getConceptName() == filing.localNameOf(form); });
    };
    // The three forms are counted together, so one short and one net schedule already make two.
    // The finding names no fact, because it concerns the filing as a whole.
    if (std::ranges::count_if(filing.tarmeko.getInstance().getPrimaryItems(), isSchedule) > 1)
        report<FehlerVytZuVieleAnlagespiegel>("vyt_dimensional", filing.run);
}

} // namespace tarmeko_7_43
