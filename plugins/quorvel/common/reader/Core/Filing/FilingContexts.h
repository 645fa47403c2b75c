#pragma once

#include "reader/Core/Filing/ReferencePeriod.h"

#include <compare>
#include <map>
#include <ranges>
#include <string>
#include <string_view>

namespace tarmeko_7_43 {

/// Knows which contexts of an instance describe the filed period, and which the year before.
///
/// The reference context is the used duration context without a scenario that ends last. Its period is the reference
/// period, and its facts give the dates of both fiscal years.
class FilingContexts {
public:
    using ById = std::map<std::u16string_view, const Context*>;

    /// Contexts of one key are equivalent: they lie in the same year and have the same dimension members.
    struct Key {
        enum class Year { current, previous };

        Year year;
        std::u16string_view dimensions; ///< A context's `getDimensionKey`.

        bool operator==(const Key& other) const { return std::is_eq(*this <=> other); }
        std::strong_ordering operator<=>(const Key& other) const;
    };

    using ByKey = std::multimap<Key, const Context*>;
    using Range = std::ranges::subrange<ByKey::const_iterator>;

    /// Reports and throws `AbortException` if there is no one reference context, or if it does not fit the fiscal
    /// year. Throws `FatalErrorException` at a date fact that Xerces cannot read.
    FilingContexts(const Instance& instance, ProcessingContext& run);

    const Context& getReferenceContext() const { return m_referenceContext; }
    const XMLDateTime& getReferencePeriodStart() const;
    const XMLDateTime& getReferencePeriodEnd() const;
    const FiscalYear& getFiscalYear() const { return m_fiscalYear; }
    const FiscalYear& getPreviousYear() const { return m_previousYear; }

    /// The used context at the balance-sheet date that has no dimension members. Of each of these three kinds the last
    /// by id is given, or null.
    const Context* getComplementaryInstantContext() const { return m_complementaryInstantContext; }
    const Context* getPreviousYearDurationContext() const { return m_previousYearDurationContext; }
    const Context* getPreviousYearInstantContext() const { return m_previousYearInstantContext; }

    /// The used contexts of the reference period and the balance-sheet date, with or without dimension members.
    const ById& getReferenceContextsById() const { return m_referenceContextsById; }
    const ByKey& getCurrentContextsByKey() const { return m_currentContextsByKey; }
    /// Those, and the used contexts of the previous year.
    const ById& getRelevantContextsById() const { return m_relevantContextsById; }
    const ByKey& getContextsByKey() const { return m_contextsByKey; }

    /// Both are false for a context that no fact refers to.
    bool isReferencePeriodContext(const Context& context) const;
    bool isPreviousYearContext(const Context& context) const;

    bool isReferencePeriod(const XMLDateTime& start, const XMLDateTime& end) const;
    bool isPreviousYearPeriod(const XMLDateTime& start, const XMLDateTime& end) const;
    bool isBalanceSheetDate(const XMLDateTime& instant) const;
    bool isPreviousYearInstant(const XMLDateTime& instant) const;

    /// The context and its equivalents; nothing if it is null or lies in neither year.
    Range findContextFacts(const Context* context) const;
    /// The contexts of the filed year that have this one's dimension members, whatever its period; nothing for null.
    Range findCurrentContexts(const Context* context) const;

    /// Reports each duration context of the reference period whose start or end is not that of the fiscal year.
    void checkContextPeriods(bool periodsMustMatchFiscalYear, ProcessingContext& run) const;

private:
    void classifyContexts(const Instance& instance, ProcessingContext& run);
    void registerCurrentContext(const Context& context, ProcessingContext& run);
    void registerPreviousYearContext(const Context& context, ProcessingContext& run);

    const Context& m_referenceContext;
    FiscalYear m_fiscalYear;
    FiscalYear m_previousYear;

    const Context* m_complementaryInstantContext = nullptr;
    const Context* m_previousYearDurationContext = nullptr;
    const Context* m_previousYearInstantContext = nullptr;
    ById m_referenceContextsById;
    ById m_relevantContextsById;
    ByKey m_currentContextsByKey;
    ByKey m_contextsByKey;
};

} // namespace tarmeko_7_43
