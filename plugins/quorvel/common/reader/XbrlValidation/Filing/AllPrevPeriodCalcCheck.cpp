/*
 * Recomputes the previous carrying amount in each cell of the fixed-asset schedule and reports
 * where it differs from the given one. Two operands first index the gross costs and the
 * depreciations by their place in the table. Each carrying amount then fetches its two neighbours
 * from there.
 */
#include "reader/XbrlValidation/Filing/AllPrevPeriodCalcCheck.h"

#include "reader/Core/Instance/NumberErrorHandlers.h"
#include "reader/XbrlValidation/Filing/Table.h"

#include <map>

namespace tarmeko_7_43 {
namespace {

/// The facts of one primary item of the schedule, found by the row and column of another.
class Operand {
public:
    Operand(const Table& schedule, ConceptCode item) {
        for (const Cell& cell : schedule.ofConcept(item).getCells())
            m_facts[placeOf(cell.fact)].push_back(&cell.fact);
    }

    VytDecimal fetchRoundedValue(const Fact& neighbour, const ResultHandler::DecimalInstErrorHandler& onError) const {
        const auto entry = m_facts.find(placeOf(neighbour));
        if (entry == m_facts.end() || entry->second.size() > 1 || entry->second.front()->isNil())
            return {};
        return entry->second.front()->getRoundedNumber(onError);
    }

private:
    // Clears the concept axis, so that facts of different primary items in the same row and column
    // get equal coordinates. Without this, a carrying amount would never find its gross cost.
    static FactCoordinates placeOf(const Fact& fact) {
        return FactCoordinates(fact).setDimensionValue(FactCoordinates::conceptAxis(), {});
    }

    std::map<FactCoordinates, std::vector<const Fact*>> m_facts;
};

} // namespace

void checkPreviousCarryingAmounts(const CheckedFiling& filing) {
    using enum ConceptCode;
    if (!hasReportElementCode(filing))
        return;

    const ResultHandler::DecimalInstErrorHandler onError(&filing.run);
    const Table schedule(TableShape::fixedAssets, filing);
    const Operand grossCosts(schedule, FixedAssetsGrossCostBeginning);
    const Operand depreciations(schedule, FixedAssetsAccDeprBeginning);

    for (const auto& [fact, position] : schedule.ofConcept(FixedAssetsAllPrevPeriod).getCells()) {
        if (fact.isNil())
            continue;
        const VytDecimal given = fact.getRoundedNumber(onError);
        const VytDecimal grossCost = grossCosts.fetchRoundedValue(fact, onError);
        const VytDecimal depreciation = depreciations.fetchRoundedValue(fact, onError);
        // The difference is rounded to the precision of the given amount, so that digits which
        // that amount does not claim cause no finding. A gross cost of 500.00 less a depreciation
        // of 120.00 gives 380.00, so a given 390.00 is reported. With no depreciation found,
        // 500.00 is expected.
        const VytDecimal computed = (grossCost - depreciation).roundToPrecision(fact.getInferredPrecision());
        if (given != computed)
            filing.results.get<FehlerVytAnlagespiegelFalscherWertVorperiode>()(
                fact, FactCoordinates(fact).toString(), filing.nameOf(FixedAssetsGrossCostBeginning),
                filing.nameOf(FixedAssetsAccDeprBeginning), given, computed, "vyt_anlagenspiegel", filing.run);
    }
}

} // namespace tarmeko_7_43
