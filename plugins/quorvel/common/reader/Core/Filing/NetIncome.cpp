/*
 * Adds up the net income from balance sheet positions and offers the helpers that read a fact's
 * number into a sum or a target. computeNetIncome looks up one fact per listed position and passes
 * it to addFactValue, which skips null and nil facts and otherwise takes the amount from
 * readAmount. Results of the helpers travel through reference parameters, so a skipped fact leaves
 * the caller's value as it was.
 */
#include "reader/Core/Filing/NetIncome.h"

#include "reader/Core/Context/ProcessingContext.h"
#include "reader/Core/Filing/FilingFacts.h"
#include "reader/Core/Instance/Fact.h"
#include "reader/Core/Instance/NumberErrorHandlers.h"
#include "reader/Core/TaxonomyInfo/TaxonomyInfo.h"

namespace tarmeko_7_43 {
namespace {

struct Summand {
    Sign sign;
    ConceptCode position;
};

// Amounts in the deficit positions are subtracted: 100 in EquityNetIncome and 30 in one deficit
// position give 70.
constexpr Summand netIncomePositions[] = {
    {Sign::minus, ConceptCode::AssDeficitPrivateAccountSPNetIncome},
    {Sign::minus, ConceptCode::AssDeficitLossUnlimitedLiablePartnersNetIncome},
    {Sign::minus, ConceptCode::AssDeficitLossLimitedLiablePartnersNetIncome},
    {Sign::plus, ConceptCode::EquitySubscribedPrivateAccountSPNetIncome},
    {Sign::plus, ConceptCode::EquitySubscribedUnlimitedLiablePartnersNetIncome},
    {Sign::plus, ConceptCode::EquitySubscribedLimitedLiablePartnersNetIncome},
    {Sign::plus, ConceptCode::EquityNetIncome},
};

// Captures by reference, so the fact must outlive the returned callable; the name is built when
// that is called.
auto lazyNameOf(const Fact& fact) {
    return [&fact] { return fact.getQName().toString(); };
}

} // namespace

VytDecimal computeNetIncome(const FilingFacts& facts, ProcessingContext& run) {
    VytDecimal netIncome;
    for (const auto& [sign, position] : netIncomePositions) {
        const Fact* fact = facts.getUniqueNonSelectFactFiscalYear(run.getTaxonomyInfo().getConceptName(position));
        addFactValue(fact, sign, netIncome, run);
    }
    run.logDebug("IsNetIncome wurde berechnet := ", netIncome);
    return netIncome;
}

VytDecimal readAmount(const Fact& fact, ProcessingContext& run) {
    return fact.getNumber(ResultHandler::DecimalInstErrorHandler(&run));
}

void addFactValue(const Fact* fact, Sign sign, VytDecimal& sum, ProcessingContext& run) {
    // Nil must be ruled out before readAmount, which expects a fact with a value.
    if (!fact || fact->isNil())
        return;
    run.logDebug("Tarmeko::addFactValue - Value of fact '", lazyNameOf(*fact), "'is: ", fact->getValue(), " .");
    const VytDecimal amount = readAmount(*fact, run);
    sum.add(sign == Sign::plus ? amount : amount.negate());
    run.logDebug("Tarmeko::addFactValue value after operation: ", sum, " .");
}

void setFactValue(const Fact* fact, VytDecimal& target, ProcessingContext& run) {
    // The target keeps its earlier value here; it is not reset to zero.
    if (!fact || fact->isNil())
        return;
    run.logDebug("Tarmeko::setFactValue - Value of fact '", lazyNameOf(*fact), "'is: ", fact->getValue(), "' .");
    target = readAmount(*fact, run);
    run.logDebug("Tarmeko::setFactValue - Value of fact '", lazyNameOf(*fact), "' as VytNumber is: ", target, "' .");
    run.logDebug("Tarmeko::setFactValue value after operation: ", target, " .");
}

} // namespace tarmeko_7_43
