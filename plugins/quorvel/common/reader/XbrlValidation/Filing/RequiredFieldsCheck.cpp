/*
 * Reports mandatory concepts for which the filing has no fact. The contexts and commercial
 * operations that need complete data are collected once, when the checker is built; then each
 * required concept is tested against them. The hypercubes of a concept decide the path: without
 * any, it is looked up in the filed period and in the special-case tables, otherwise in the
 * contexts of the equity accounts or the fixed assets. Nil facts count as present, but they do not
 * by themselves make a fixed-asset context or a special-case balance sheet count as begun.
 */
#include "reader/XbrlValidation/Filing/RequiredFieldsCheck.h"

#include "reader/Core/Filing/NetworkPredicates.h"
#include "reader/XbrlValidation/Filing/RequiredConcepts.h"
#include "reader/XbrlValidation/Filing/Table.h"

#include <map>
#include <optional>
#include <set>

namespace tarmeko_7_43 {
namespace {

using enum ConceptCode;
using Contexts = std::set<const Context*, CreationOrder>;

bool mustReportEquityAccounts(const CheckedFiling& filing) {
    // This status demands the table by itself, before the legal form is looked at.
    const Fact* status = filing.profile.legalStatusFact;
    if (status && status->getQName() == filing.nameOf(LegalStatusASG))
        return true;
    const LegalFormFlags* form = filing.references.getLegalForm();
    // Without a known legal form the table is not demanded.
    return form && !form->eu && !form->kst && !filing.profile.isCoEntrepreneurship;
}

/// All that have a fact of the table. Nothing if the table's items are not demanded.
std::optional<Contexts> collectEquityAccountContexts(const CheckedFiling& filing) {
    // No value differs from an empty set: an empty set still claims the concepts of the equity
    // hypercube in check() but reports nothing, while no value lets them go on to the fixed-asset
    // test.
    if (!mustReportEquityAccounts(filing))
        return std::nullopt;
    Contexts contexts;
    for (const Cell& cell : Table(TableShape::equityAccounts, filing).getCells())
        contexts.insert(cell.fact.getContext());
    return contexts;
}

/// Those that have a year-end total, in a column that the accounting standard allows.
Contexts collectFixedAssetContexts(const CheckedFiling& filing) {
    if (filing.info.getVersion() < TaxonomyVersion::v6_0 || !hasReportElementCode(filing))
        return {};
    Contexts contexts;
    const Table totals = Table(TableShape::fixedAssets, filing).ofConcept(FixedAssetsAll);
    // The tax column counts under any accounting standard, the other two only if the standard is
    // not HAOE.
    for (const ConceptCode column : {DimTaxBal, DimComBal, DimDiffComToTaxBal})
        if (column == DimTaxBal || filing.profile.accountingStandard != AccountingStandard::HAOE)
            for (const Cell& cell : totals.inColumn(column).getCells())
                if (!cell.fact.isNil())
                    contexts.insert(cell.fact.getContext());
    return contexts;
}

/// What the special-case tables report for one commercial operation (BgA).
struct Operation {
    std::set<QualifiedName> balanceSheet;
    std::set<QualifiedName> incomeStatement;
    // Separate from the set above, which also takes nil positions: a balance sheet with nothing
    // but nil values has entries but has not been begun.
    bool hasBalanceSheetValues = false;
};

using OperationsByKey = std::map<std::u16string, Operation>;

OperationsByKey collectOperations(const CheckedFiling& filing) {
    if (!filing.isIndustryKind(Module::gaap, Module::bra))
        return {};

    OperationsByKey operations;
    // Creates the operation at its first fact, so one that occurs in only one of the two tables is
    // still checked against the other. Facts without a key member share one entry.
    const auto operationOf = [&](const Fact& fact) -> Operation& {
        const std::u16string* key = fact.getContext()->getTypedMemberText(filing.nameOf(DimensionCode::DimBgAKey));
        return operations[key ? *key : u""];
    };
    for (const auto& [fact, position] : Table(TableShape::specialCaseBalanceSheet, filing).getCells()) {
        Operation& operation = operationOf(fact);
        operation.balanceSheet.insert(position);
        operation.hasBalanceSheetValues |= !fact.isNil();
    }
    for (const auto& [fact, position] : Table(TableShape::specialCaseIncomeStatement, filing).getCells())
        operationOf(fact).incomeStatement.insert(position);
    return operations;
}

std::u16string quoted(const Context& context) {
    return u'\'' + std::u16string(context.getNameText()) + u'\'';
}

class RequiredFieldsCheck {
public:
    explicit RequiredFieldsCheck(const CheckedFiling& filing) : m_filing(filing) {}

    void check(const Concept& required) const {
        const Concept::Hypercubes& hypercubes = required.getPrimaryItems();
        // Concepts that belong only to hypercubes other than the two named below are not checked
        // here.
        if (hypercubes.empty()) {
            checkReferenceFacts(required);
            checkTableItems(required);
        } else if (m_equityAccounts && hypercubes.contains(m_filing.nameOf(EquityAccountsHypercube))) {
            checkContexts(required, *m_equityAccounts);
        } else if (hypercubes.contains(m_filing.nameOf(FixedAssetsHypercube))) {
            checkContexts(required, m_fixedAssets);
        }
    }

private:
    void checkContexts(const Concept& required, const Contexts& contexts) const {
        // Looks in the facts of the context itself, so a fact in one context does not make up for
        // its absence in another. With no contexts, nothing is reported.
        for (const Context* context : contexts)
            if (!context->getFacts().contains(required.getQName()))
                reportMissing(required, required.getQName(), u"den Kontext " + quoted(*context));
    }

    void checkReferenceFacts(const Concept& required) const {
        const QualifiedName& name = required.getQName();
        if ((required.isTuple() ? m_filing.facts.findFactsByConcept(name) : m_filing.facts.findFacts(name)).empty())
            reportMissing(required, name, describeReferencePeriod(required));
    }

    // Names the context in which the fact was expected. A duration item gets the year and an
    // instant item the closing date. A tuple has no period type, so both are named. If there is no
    // closing-date context, a general phrase stands in for instant items and tuples.
    std::u16string describeReferencePeriod(const Concept& required) const {
        const Context& year = m_filing.contexts.getReferenceContext();
        const Context* closingDate = m_filing.contexts.getComplementaryInstantContext();
        if (!required.isTuple() && required.getPeriodType() != PeriodType::instant)
            return u"den Kontext " + quoted(year);
        if (!closingDate)
            return u"das aktuelle Wirtschaftsjahr";
        return required.isTuple() ? u"die Kontexte " + quoted(*closingDate) + u" und " + quoted(year)
                                  : u"den Kontext " + quoted(*closingDate);
    }

    /// Every operation needs an income statement, but only one that has begun a balance sheet must complete it.
    void checkTableItems(const Concept& required) const {
        if (m_operations.empty() || !required.getType().isMonetaryItemType())
            return;
        // If an operation has one nil balance sheet item and no income statement, its missing
        // balance sheet positions are passed over, but each required income statement position is
        // reported.
        if (isSpecialCaseBelow(BalanceSheetAssetsGaap, required) ||
            isSpecialCaseBelow(BalanceSheetEquityLiabilitiesGaap, required)) {
            for (const auto& [key, operation] : m_operations)
                if (operation.hasBalanceSheetValues && !operation.balanceSheet.contains(required.getQName()))
                    reportMissingItem(required, SpecCaseBalanceSheetValueOfItem, key);
        } else if (isSpecialCaseBelow(IncomeStatement, required)) {
            for (const auto& [key, operation] : m_operations)
                if (!operation.incomeStatement.contains(required.getQName()))
                    reportMissingItem(required, SpecCaseIncomeStatementValueOfItem, key);
        }
    }

    // The same concept may also stand in the ordinary statements, so only its place below the root
    // within the special-case networks counts.
    bool isSpecialCaseBelow(ConceptCode root, const Concept& position) const {
        constexpr NetworkCode specialCases = NetworkCode::PresDeterminationOfTaxableIncomeSpecialCases;
        return isConceptInNetworks(&position, m_filing.index.lookupByCode(specialCases), m_filing.localNameOf(root));
    }

    // The required concept is a member in the table, not the item that holds the value. The
    // message therefore names the value concept as the field and adds the key of the operation.
    void reportMissingItem(const Concept& required, ConceptCode valueConcept, const std::u16string& key) const {
        const QualifiedName& field = m_filing.nameOf(valueConcept);
        const FactCoordinates place{{FactCoordinates::conceptAxis(), field},
                                    {m_filing.nameOf(DimensionCode::DimBgAKey), DimensionValue(key)}};
        reportMissing(required, field,
                      u"die Dimensionswertekombination " + place.toString(FactCoordinates::Wildcards::shown));
    }

    void reportMissing(const Concept& required, const QualifiedName& field, const std::u16string& scope) const {
        report<FehlerVytMussfeldFehlt>(field, required, scope, "vyt_mussfeld", m_filing.run);
    }

    // Must stay the first member: the initializers below read it, and members are initialized in
    // the order of their declaration.
    const CheckedFiling& m_filing;
    const std::optional<Contexts> m_equityAccounts = collectEquityAccountContexts(m_filing);
    const Contexts m_fixedAssets = collectFixedAssetContexts(m_filing);
    const OperationsByKey m_operations = collectOperations(m_filing);
};

} // namespace

void checkRequiredFields(const CheckedFiling& filing) {
    const RequiredFieldsCheck fields(filing);
    for (const Concept* required : selectRequiredConcepts(filing))
        fields.check(*required);
}

} // namespace tarmeko_7_43
