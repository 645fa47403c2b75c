/*
 * Sorts the contexts of a filing by period into current and previous durations and instants, and
 * then tests each set. Sorting must come first, because the later steps read the sets it fills. A
 * context that fits no set is reported at once and takes no part in those steps. The sets for the
 * previous year pass an additional test, and at the end the entities are compared across all the
 * sorted contexts.
 */
#include "reader/XbrlValidation/Filing/ContextCheck.h"

#include "reader/Core/Xml/XsdValues.h"

#include <algorithm>
#include <ranges>

namespace tarmeko_7_43 {
namespace {

constexpr const char* key = "vyt_kontext";

/// More lenient than `isSameDate`: two dates that a missing time zone leaves without an order fit too.
bool fits(const XMLDateTime& date, const XMLDateTime& given) {
    return compareDateTime(&date, &given) == 0;
}

bool fits(const XMLDateTime& date, const std::optional<XMLDateTime>& given) {
    return given && fits(date, *given);
}

// The dates may be given plainly or as optionals, and the matching overload of `fits` is chosen
// for each. An optional without a value fits nothing.
bool lasts(const Period& period, const auto& start, const auto& end) {
    return period.isDuration() && fits(period.getStartDate(), start) && fits(period.getEndDate(), end);
}

bool isAt(const Period& period, const std::optional<XMLDateTime>& date) {
    return period.isInstant() && fits(period.getInstant(), date);
}

bool haveSameEntity(const Context& a, const Context& b) {
    // If an entity is missing, the pointers are compared instead. Two missing entities are then
    // the same, and a missing one differs from a present one.
    return a.getEntity() && b.getEntity() ? a.getEntity()->isEqual(*b.getEntity()) : a.getEntity() == b.getEntity();
}

class ContextCheck {
public:
    explicit ContextCheck(const CheckedFiling& filing) : m_filing(filing) {}

    void check() {
        for (const Context* context : std::views::values(m_filing.tarmeko.getInstance().getContexts()))
            classify(*context);
        for (const ContextSet* contexts : {&m_previousDurations, &m_previousInstants})
            checkPreviousYearContexts(*contexts);
        for (const ContextSet* contexts :
             {&m_currentDurations, &m_currentInstants, &m_previousDurations, &m_previousInstants})
            checkContextSet(*contexts);
        checkEntities();
    }

private:
    using ContextSet = FilingContexts::ById;

    void classify(const Context& context) {
        // A context without facts is treated as if it had no period, so it ends in the last branch
        // and is reported as invalid.
        const Period* period = context.getFacts().empty() ? nullptr : context.getPeriod();
        if (period && period->isForever()) {
            report<FehlerVytKontextForever>(context, key, m_filing.run);
        } else if (ContextSet* contexts = period ? findSetFor(*period) : nullptr) {
            contexts->emplace(context.getNameText(), &context);
            // Contexts reported in the other branches do not get here, so the entity check ignores
            // them.
            m_all.emplace(context.getNameText(), &context);
        } else {
            report<FehlerVytKontextUngueltig>(context, key, m_filing.run);
        }
    }

    /// Null for a period of neither year.
    ContextSet* findSetFor(const Period& period) {
        const FilingContexts& dates = m_filing.contexts;
        const FiscalYear& previousYear = dates.getPreviousYear();
        // The current duration is measured by the reference period, but the current instant by the
        // balance sheet date of the fiscal year. The current year is tried first in each pair. For
        // the calendar year 2021, a duration over all of 2021 is current, and an instant at the
        // end of 2020 belongs to the previous year.
        if (lasts(period, dates.getReferencePeriodStart(), dates.getReferencePeriodEnd()))
            return &m_currentDurations;
        if (lasts(period, previousYear.begin, previousYear.end))
            return &m_previousDurations;
        if (isAt(period, dates.getFiscalYear().balanceSheetDate))
            return &m_currentInstants;
        if (isAt(period, previousYear.end))
            return &m_previousInstants;
        return nullptr;
    }

    void checkPreviousYearContexts(const ContextSet& contexts) const {
        for (const Context* context : std::views::values(contexts)) {
            // Without `isHGBM`, each context of the previous year is reported. With it, just those
            // that hold nothing but table cells and account balances are, so a context gets at
            // most one of the two findings.
            if (!m_filing.profile.isHGBM())
                report<FehlerVytKontextVorjahr>(*context, key, m_filing.run);
            else if (isTableContext(*context))
                report<FehlerVytKontextVorjahrDimensional>(*context, key, m_filing.run);
        }
    }

    void checkContextSet(const ContextSet& contexts) const {
        std::vector<const Context*> plainContexts;
        for (const Context* context : std::views::values(contexts)) {
            if (!isTableContext(*context)) {
                plainContexts.push_back(context);
                // The comparison with exactly 2 gives one finding for each set: a third plain
                // context adds no further one. The finding names the first two.
                if (plainContexts.size() == 2)
                    report<FehlerVytKontextAnzahl>(*plainContexts.front(), *context, key, m_filing.run);
                if (context->getScenario())
                    report<FehlerVytKontextMitScenario>(*context, key, m_filing.run);
            }
            // A segment is reported for table contexts too, while a scenario is accepted there.
            if (context->getSegment())
                report<FehlerVytKontextMitSegment>(*context, key, m_filing.run);
        }
    }

    void checkEntities() const {
        const auto contexts = std::views::values(m_all);
        // The first context is the standard for all others. It is read inside the loop, which does
        // not run for fewer than two contexts, so an empty set does no harm.
        for (const Context* context : contexts | std::views::drop(1))
            if (!haveSameEntity(*contexts.front(), *context))
                report<FehlerVytKontextEntityUnterschiedlich>(*contexts.front(), *context, key, m_filing.run);
    }

    /// Whether it holds nothing but cells of tables and account balances.
    bool isTableContext(const Context& context) const {
        const auto& accountBalances = m_filing.info.getConceptGroup(ConceptGroupCode::AccountBalanceConcepts);
        // `all_of` would be true for a context without facts, but `classify` has kept those out of
        // the sets. One ordinary position among the cells makes the context a plain one.
        return std::ranges::all_of(std::views::values(context.getFacts()), [&](Facts facts) {
            const Concept& position = facts.front()->getConcept();
            return !position.getPrimaryItems().empty() || accountBalances.contains(position.getQName());
        });
    }

    const CheckedFiling& m_filing;
    ContextSet m_currentDurations;
    ContextSet m_currentInstants;
    ContextSet m_previousDurations;
    ContextSet m_previousInstants;
    ContextSet m_all;
};

} // namespace

void checkContexts(const CheckedFiling& filing) {
    ContextCheck(filing).check();
}

} // namespace tarmeko_7_43
