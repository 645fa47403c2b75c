/*
 * Turns the transfer tuples of a filing into one sum for each position. Every tuple is first
 * checked for its context, then its entries are matched with the known entry types. An entry must
 * be of an active type, name a target and have an amount; the target must be a monetary concept
 * that the type admits. What passes is added up in a map by the target's name, shared by all
 * tuples, which is handed over at the end. The instance is only read here.
 */
#include "reader/Core/Filing/TransferTotals.h"

#include "reader/Core/Context/ProcessingContext.h"
#include "reader/Core/Filing/NetIncome.h"
#include "reader/Core/Filing/Tarmeko.h"
#include "reader/Core/Findings/ResultHandler.h"
#include "reader/Core/Taxonomy/Taxonomy.h"

#include <algorithm>
#include <ranges>

namespace tarmeko_7_43 {
namespace {

constexpr const char* key = "vyt_ueberleitung";

const Fact* findLastChild(const Fact& tuple, std::u16string_view localName) {
    // Searches from the back, so that the last of several children with this name counts.
    for (const Fact* child : tuple.getChildren() | std::views::reverse)
        if (child->getConceptName() == localName)
            return child;
    return nullptr;
}

/// The entry's amounts that have a value: that of this period, then that carried forward.
std::vector<const Fact*> findAmounts(const Fact& entry, const TransferRecord& record) {
    std::vector<const Fact*> amounts;
    // The last child of a name decides even if it is nil: an earlier one with a value does not
    // take its place.
    for (const std::u16string_view name : {record.actualPeriodConcept, record.previousPeriodConcept})
        if (const Fact* amount = findLastChild(entry, name); amount && !amount->isNil())
            amounts.push_back(amount);
    return amounts;
}

std::u16string amountNamesOf(const TransferRecord& record) {
    std::u16string names(record.actualPeriodConcept);
    // Closes and reopens the quotes, so that the result fits between one pair of them: A and B
    // become A' und 'B.
    if (!record.previousPeriodConcept.empty())
        names.append(u"' und '").append(record.previousPeriodConcept);
    return names;
}

// Carries the totals from one transfer tuple to the next. `takeTotals` moves them out, so it must
// be the last call.
class TransferEvaluation {
public:
    explicit TransferEvaluation(const Tarmeko& filing)
        : m_positions(filing.getTransferPositions()), m_reference(filing.getContexts().getReferenceContext()),
          m_run(filing.getProcessingContext()) {}

    void evaluateTransferTuple(const Fact& root);
    TransferTotals takeTotals() && { return std::move(m_totals); }

private:
    void checkTransferContext(const Fact& root);
    void evaluateTransferEntry(const Fact& entry, const TransferPosition& position);
    const Concept* checkTransferTarget(const TransferPosition& position, const QualifiedName& name,
                                       const Fact& nameFact);
    void addTransferValue(const Concept& target, const Fact& amount, const Fact& nameFact);

    std::span<const TransferPosition> m_positions;
    const Context& m_reference;
    ProcessingContext& m_run;
    TransferTotals m_totals;
};

void TransferEvaluation::evaluateTransferTuple(const Fact& root) {
    checkTransferContext(root);
    // Entries are taken by type, in the order of the records, and only within a type in the order
    // of the document. The first entry for a position, whose name fact the total keeps, is the
    // first in this sense.
    for (const TransferPosition& position : m_positions)
        for (const Fact* entry : root.getChildren())
            if (entry->getConceptName() == position.getRecord().rootConcept)
                evaluateTransferEntry(*entry, position);
}

void TransferEvaluation::checkTransferContext(const Fact& root) {
    walkFacts(std::array{&root}, [&](const Fact& fact) {
        // Compares addresses, so only the reference context object itself will do. The finding
        // does not drop the tuple; `evaluateTransferEntry` leaves out the amounts concerned.
        if (!fact.isTuple() && fact.getContext() != &m_reference)
            report<FehlerVytUeberleitungKontext>(fact, m_reference, key, m_run);
    });
}

void TransferEvaluation::evaluateTransferEntry(const Fact& entry, const TransferPosition& position) {
    const TransferRecord& record = position.getRecord();
    if (!record.active) {
        report<FehlerVytUeberleitungEintragstypNichtErlaubt>(entry, key, m_run);
        return;
    }

    const Fact* nameFact = findLastChild(entry, record.labelConcept);
    const std::u16string targetText = nameFact ? textOf(*nameFact->getElement()) : std::u16string();
    const std::vector<const Fact*> amounts = findAmounts(entry, record);
    // Both omissions are tested before the return, so that an entry lacking target and amount gets
    // both findings.
    if (targetText.empty())
        report<FehlerVytUeberleitungZielpositionFehlt>(entry, record.labelConcept, key, m_run);
    if (amounts.empty())
        report<FehlerVytUeberleitungBetragFehlt>(entry, amountNamesOf(record), key, m_run);
    // Past this point `nameFact` is not null, since the text would be empty without it.
    if (targetText.empty() || amounts.empty())
        return;

    const QualifiedName name =
        resolveQName(*nameFact->getElement(), targetText, m_run.getTaxonomyInfo().getStatementModuleNamespace());
    // An amount in another context is skipped on its own; the entry's other amount still counts.
    if (const Concept* target = checkTransferTarget(position, name, *nameFact))
        for (const Fact* amount : amounts)
            if (amount->getContext() == &m_reference)
                addTransferValue(*target, *amount, *nameFact);
}

/// Null, once the reasons are reported, unless an entry of this type can change the position.
const Concept* TransferEvaluation::checkTransferTarget(const TransferPosition& position, const QualifiedName& name,
                                                       const Fact& nameFact) {
    // There is a taxonomy here: without one, `TaxonomyIndex::of` throws while the `Tarmeko` is
    // constructed.
    const Concept* target = m_run.getTaxonomy()->getConcept(name);
    if (!target) {
        report<FehlerVytUeberleitungUnbekanntesKonzept>(nameFact, name, key, m_run);
        return nullptr;
    }
    // Both answers are worked out first, so that a target that fails on both counts is reported
    // for both.
    const bool monetary = target->getType().isMonetaryItemType();
    const bool admitted = position.admits(*target);
    if (!monetary)
        report<FehlerVytUeberleitungKonzeptNichtMonetary>(nameFact, name, key, m_run);
    if (!admitted)
        report<FehlerVytUeberleitungFalschesKonzept>(nameFact, name, key, m_run);
    return monetary && admitted ? target : nullptr;
}

void TransferEvaluation::addTransferValue(const Concept& target, const Fact& amount, const Fact& nameFact) {
    const TransferTotal first{target, nameFact, amount.getUnit()};
    // An existing total is left as it is, so the first amount settles the name fact and the unit,
    // and later ones reach only the sum. 100 for this period, 50 carried forward and -30 from a
    // second entry for the same position give 120.
    m_totals.try_emplace(target.getQName(), first).first->second.sum.add(readAmount(amount, m_run));
}

bool changesNothing(const TransferTotals& totals) {
    // `all_of` also holds for an empty range, so without the first test a filing with no usable
    // entries would count. A single position with +100 and -100 does count.
    return !totals.empty() && std::ranges::all_of(std::views::values(totals), &VytDecimal::isZero, &TransferTotal::sum);
}

} // namespace

TransferTotals sumTransferEntries(const Tarmeko& filing, const ResultHandler& results) {
    ProcessingContext& run = filing.getProcessingContext();
    const TaxonomyInfo& info = run.getTaxonomyInfo();

    TransferEvaluation evaluation(filing);
    for (const Fact* root :
         filing.getInstance().getFactsByConcept().find(info.getConceptName(ConceptCode::TransferRoot)))
        evaluation.evaluateTransferTuple(*root);
    TransferTotals totals = std::move(evaluation).takeTotals();

    // The totals are returned even after this finding, and a total of zero still fills or creates
    // a fact when it is written.
    if (info.getVersion() >= TaxonomyVersion::v6_6 && changesNothing(totals))
        results.get<FehlerVytUeberleitungAlleSummenNull>()(key, run);
    return totals;
}

} // namespace tarmeko_7_43
