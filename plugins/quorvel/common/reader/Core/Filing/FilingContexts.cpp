/*
 * Sorts the used contexts of an instance into the filed year and the year before, and answers
 * lookups by id, by date and by dimension members. Construction settles the reference context and
 * both fiscal years, then fills the maps in one pass; the other methods only read. The finders
 * build a key of year and dimension text from a given context and return a range of a map, so
 * their results must not outlive this object. The period check covers the contexts registered for
 * the filed year.
 */
#include "reader/Core/Filing/FilingContexts.h"

#include "reader/Core/Context/ProcessingContext.h"
#include "reader/Core/Findings/ResultHandler.h"
#include "reader/Core/Instance/Instance.h"
#include "reader/Core/TaxonomyInfo/TaxonomyInfo.h"
#include "reader/Core/Text/LongTexts.h"

namespace tarmeko_7_43 {
namespace {

using Year = FilingContexts::Key::Year;

// The key leaves out the kind of period. With a balance-sheet date of 2023-12-31, the duration
// context for 2023 and the instant context at that date are equivalents if their dimension members
// agree, and either one finds both.
FilingContexts::Range equivalentsOf(const Context& context, Year year, const FilingContexts::ByKey& contexts) {
    const auto [first, last] = contexts.equal_range({year, context.getDimensionKey()});
    return {first, last};
}

/// Null for a context that no fact refers to.
const Period* usedPeriodOf(const Context& context) {
    // A context without a period gives null as well, so callers need just one test.
    return context.getFacts().empty() ? nullptr : context.getPeriod();
}

} // namespace

std::strong_ordering FilingContexts::Key::operator<=>(const Key& other) const {
    // The year decides first, in the order of the enumerators, so current contexts stand before
    // previous ones. Comparing with 0 turns the sign of the text comparison into an ordering.
    return year != other.year ? year <=> other.year : compareLongTexts(dimensions, other.dimensions) <=> 0;
}

// Both years are read for the reference context, so that member must be declared before them in
// the class, which sets the order of initialisation. Classification comes last because its tests
// read all three.
FilingContexts::FilingContexts(const Instance& instance, ProcessingContext& run)
    : m_referenceContext(determineReferenceContext(instance, run)),
      m_fiscalYear(readFiscalYear(m_referenceContext, run)),
      m_previousYear(readPreviousYearDates(m_referenceContext, run)) {
    classifyContexts(instance, run);
}

void FilingContexts::classifyContexts(const Instance& instance, ProcessingContext& run) {
    for (const Context* context : std::views::values(instance.getContexts())) {
        // A context that fits both years counts as current only.
        if (isReferencePeriodContext(*context))
            registerCurrentContext(*context, run);
        else if (isPreviousYearContext(*context))
            registerPreviousYearContext(*context, run);
    }
}

void FilingContexts::registerCurrentContext(const Context& context, ProcessingContext& run) {
    const std::u16string_view id = context.getNameText();
    m_referenceContextsById.emplace(id, &context);
    m_relevantContextsById.emplace(id, &context);
    run.logDebug("Kontext '", id, "' wurde als Bilanz-relevant identifiziert.");
    if (context.getPeriod()->isInstant() && context.getDimensionMembers().empty()) {
        m_complementaryInstantContext = &context;
        run.logDebug("Kontext '", id,
                     "' wurde als stichtagsbezogener Komplementaerkontext des Referenzkontextes identifiziert.");
    }
    const Key key{Year::current, context.getDimensionKey()};
    m_currentContextsByKey.emplace(key, &context);
    m_contextsByKey.emplace(key, &context);
}

void FilingContexts::registerPreviousYearContext(const Context& context, ProcessingContext& run) {
    m_relevantContextsById.emplace(context.getNameText(), &context);
    run.logDebug("Kontext '", context.getNameText(), "' wurde als relevanter Vorjahreskontext identifiziert.");
    (context.getPeriod()->isDuration() ? m_previousYearDurationContext : m_previousYearInstantContext) = &context;
    m_contextsByKey.emplace(Key{Year::previous, context.getDimensionKey()}, &context);
}

const XMLDateTime& FilingContexts::getReferencePeriodStart() const {
    return m_referenceContext.getPeriod()->getStartDate();
}

const XMLDateTime& FilingContexts::getReferencePeriodEnd() const {
    return m_referenceContext.getPeriod()->getEndDate();
}

bool FilingContexts::isReferencePeriodContext(const Context& context) const {
    const Period* period = usedPeriodOf(context);
    return period && ((period->isInstant() && isBalanceSheetDate(period->getInstant())) ||
                      (period->isDuration() && isReferencePeriod(period->getStartDate(), period->getEndDate())));
}

bool FilingContexts::isPreviousYearContext(const Context& context) const {
    const Period* period = usedPeriodOf(context);
    return period && ((period->isInstant() && isPreviousYearInstant(period->getInstant())) ||
                      (period->isDuration() && isPreviousYearPeriod(period->getStartDate(), period->getEndDate())));
}

bool FilingContexts::isReferencePeriod(const XMLDateTime& start, const XMLDateTime& end) const {
    return isSameDate(start, getReferencePeriodStart()) && isSameDate(end, getReferencePeriodEnd());
}

bool FilingContexts::isPreviousYearPeriod(const XMLDateTime& start, const XMLDateTime& end) const {
    // A date that is not given equals nothing, so if either one is missing, no duration context
    // belongs to the previous year.
    return isSameDate(start, m_previousYear.begin) && isSameDate(end, m_previousYear.end);
}

bool FilingContexts::isBalanceSheetDate(const XMLDateTime& instant) const {
    return isSameDate(instant, m_fiscalYear.balanceSheetDate);
}

bool FilingContexts::isPreviousYearInstant(const XMLDateTime& instant) const {
    return isSameDate(instant, m_previousYear.balanceSheetDate);
}

FilingContexts::Range FilingContexts::findContextFacts(const Context* context) const {
    if (context && isReferencePeriodContext(*context))
        return equivalentsOf(*context, Year::current, m_currentContextsByKey);
    // This map holds both years, but the year in the key keeps the filed year's contexts out of
    // the result.
    if (context && isPreviousYearContext(*context))
        return equivalentsOf(*context, Year::previous, m_contextsByKey);
    return {};
}

FilingContexts::Range FilingContexts::findCurrentContexts(const Context* context) const {
    return context ? equivalentsOf(*context, Year::current, m_currentContextsByKey) : Range();
}

void FilingContexts::checkContextPeriods(bool periodsMustMatchFiscalYear, ProcessingContext& run) const {
    if (!periodsMustMatchFiscalYear || !(m_fiscalYear.balanceSheetDate || m_fiscalYear.begin || m_fiscalYear.end)) {
        run.logTrace("Es erfolgt keine Ueberpruefung der Kontexte auf Uebereinstimmung des Bezugszeitraums/-punkts mit "
                     "angegebenen WJ-Daten.");
        return;
    }
    for (const Context* context : std::views::values(m_referenceContextsById)) {
        run.logTrace("Ueberpruefe Kontext '", context->getNameText(),
                     "' auf Uebereinstimmung des Bezugszeitraums/-punkts mit angegebenen WJ-Daten.");
        // Only contexts with a period were registered, so the pointer is not null.
        const Period& period = *context->getPeriod();
        const auto compare = [&](const XMLDateTime& date, const std::optional<XMLDateTime>& given, ConceptCode code) {
            // A date that is not given is passed over. If the context ends on 2023-12-31 and the
            // given end is 2023-06-30, the end is reported; two dates without a definite order
            // count as different too.
            if (given && !isSameDate(date, *given))
                report<FehlerVytKontextDatumUngleichWJDatum>(*period.getElement(), *context,
                                                             run.getTaxonomyInfo().getConceptName(code), date, *given,
                                                             "vyt_kontext_period", run);
        };
        // Instant contexts need no comparison, as they were registered only because they equal the
        // balance-sheet date.
        if (period.isDuration()) {
            compare(period.getEndDate(), m_fiscalYear.end, ConceptCode::FiscalYearEnd);
            compare(period.getStartDate(), m_fiscalYear.begin, ConceptCode::FiscalYearBegin);
        }
    }
}

} // namespace tarmeko_7_43
