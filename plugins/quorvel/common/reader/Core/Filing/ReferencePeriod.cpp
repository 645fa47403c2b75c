/*
 * Picks the context whose period stands for the filing's fiscal year and reads the date facts that
 * belong to it. determineReferenceContext comes first, as both readers search only the facts of
 * the context handed to them. It takes the candidate with the latest end date and aborts unless
 * there is exactly one. readFiscalYear then checks that the stated year encloses the context's
 * period and aborts if not, whereas readPreviousYearDates reports its finding and still returns
 * the dates.
 */
#include "reader/Core/Filing/ReferencePeriod.h"

#include "reader/Core/Context/ProcessingContext.h"
#include "reader/Core/Filing/Abort.h"
#include "reader/Core/Instance/Instance.h"
#include "reader/Core/TaxonomyInfo/TaxonomyInfo.h"
#include "reader/Core/Xml/XmlFailure.h"
#include "reader/Core/Xml/XsdValues.h"

#include <ranges>

namespace tarmeko_7_43 {
namespace {

constexpr const char* key = "vyt_start_kontext";

// Needs a context with a period, as the pointer is not tested; isCandidate establishes that during
// the search.
const XMLDateTime& startOf(const Context& context) {
    return context.getPeriod()->getStartDate();
}

const XMLDateTime& endOf(const Context& context) {
    return context.getPeriod()->getEndDate();
}

bool isCandidate(const Context& context) {
    // The null test has to come before isDuration. Contexts without facts are left out, so that an
    // unused one cannot become the reference or make the choice ambiguous.
    return context.getPeriod() && context.getPeriod()->isDuration() && !context.getScenario() &&
           !context.getFacts().empty();
}

void traceCandidate(const Context& candidate, ProcessingContext& run) {
    const std::u16string_view id = candidate.getNameText();
    run.logTrace("Kontext '", id, "' ist Kandidat fuer Startkontext.");
    run.logTrace("    Startdatum-Angabe zu Kontext '", id, "': ", startOf(candidate).getFormattedString());
    run.logTrace("      Enddatum-Angabe zu Kontext '", id, "': ", endOf(candidate).getFormattedString());
}

std::vector<const Context*> findLatestCandidates(const Instance& instance, ProcessingContext& run) {
    std::vector<const Context*> latest;
    for (const Context* context : std::views::values(instance.getContexts())) {
        if (!isCandidate(*context))
            continue;
        traceCandidate(*context, run);
        // The contexts kept so far share one end date, so comparing with the first is enough. Ends
        // of 2019-12-31, 2020-12-31 and 2020-12-31 leave the last two.
        if (latest.empty() || mayBeAfter(endOf(*context), endOf(*latest.front())))
            latest = {context};
        else if (isSameDate(endOf(*context), endOf(*latest.front())))
            latest.push_back(context);
    }
    return latest;
}

Facts factsOf(ConceptCode position, const Context& reference, const ProcessingContext& run) {
    return reference.getFacts().find(run.getTaxonomyInfo().getConceptName(position));
}

XMLDateTime dateOf(const Fact& fact) {
    XMLDateTime date;
    // Parsing is wrapped with the fact's element, so that a failure can be placed there.
    withXmlFailuresAt(*fact.getElement(), [&] { parseXmlDateTime(fact.getValue(), date); });
    return date;
}

std::optional<XMLDateTime> readBalanceSheetDate(const Context& reference, ProcessingContext& run) {
    std::optional<XMLDateTime> date;
    std::size_t count = 0;
    for (const Fact* fact : factsOf(ConceptCode::BalSheetClosingDate, reference, run)) {
        // Nil facts count too, so a second fact aborts even if one of the two is nil.
        ++count;
        if (!fact->isNil()) {
            date = dateOf(*fact);
            run.logTrace("Bilanzstichtag werthaltig angegeben [", count, "]: ", date->getFormattedString());
        }
        if (count > 1)
            abortWith<FehlerVytStichtagMehrfach>(*fact, reference, key, run);
    }
    return date;
}

using BoundCheck = void (*)(const Fact&, const XMLDateTime& bound, const Context& reference, ProcessingContext&);

void checkYearEnd(const Fact& fact, const XMLDateTime& end, const Context& reference, ProcessingContext& run) {
    // The context may end before the stated year does, but not after it: with a context to
    // 2020-12-31, a stated end of 2020-11-30 aborts and 2021-01-31 passes.
    if (!mayBeAfter(endOf(reference), end))
        return;
    run.logTrace("Angegebenes Ende des WJs liegt vor dem Enddatum des Kontextes '", reference.getNameText(), "'");
    abortWith<FehlerVytKontextEndeNachWJEnde>(fact, reference, endOf(reference), end, key, run);
}

void checkYearBegin(const Fact& fact, const XMLDateTime& begin, const Context& reference, ProcessingContext& run) {
    // The mirror case: with a context from 2020-01-01, a stated begin of 2020-02-01 aborts and
    // 2019-12-01 passes.
    if (!isBefore(startOf(reference), begin))
        return;
    run.logTrace("Angegebener Beginn des WJs liegt nach dem Startdatum des Kontextes '", reference.getNameText(), "'");
    abortWith<FehlerVytKontextStartVorWJBeginn>(fact, reference, startOf(reference), begin, key, run);
}

/// One end of the fiscal year.
struct Bound {
    ConceptCode position;
    std::string_view name;
    // Called for a fact with a value; returns if the bound fits the context and aborts otherwise.
    BoundCheck check;
};

constexpr Bound yearEnd{ConceptCode::FiscalYearEnd, "Das Ende", checkYearEnd};
constexpr Bound yearBegin{ConceptCode::FiscalYearBegin, "Der Beginn", checkYearBegin};

std::optional<XMLDateTime> readBound(const Bound& bound, const Context& reference, ProcessingContext& run) {
    std::optional<XMLDateTime> date;
    const Facts facts = factsOf(bound.position, reference, run);
    for (const Fact* fact : facts) {
        if (!fact->isNil()) {
            date = dateOf(*fact);
            // Runs before the duplicate test, so a date that does not fit the context yields that
            // finding even when the fact is repeated.
            bound.check(*fact, *date, reference, run);
        }
        if (fact != facts.front())
            abortWith<FehlerVytDuplikat>(*fact, fact->getQName(), key, run);
    }
    if (date)
        run.logTrace(bound.name, " des Wirtschaftsjahres wurde mit '", date->getFormattedString(), "' angegeben.");
    else
        run.logTrace(bound.name, " des Wirtschaftsjahres wurde nicht angegeben.");
    return date;
}

// Reads without further checks: nil facts are skipped, and of several with a value the last one
// wins.
std::optional<XMLDateTime> readDateFact(ConceptCode position, const Context& reference, const ProcessingContext& run) {
    std::optional<XMLDateTime> date;
    for (const Fact* fact : factsOf(position, reference, run))
        if (!fact->isNil())
            date = dateOf(*fact);
    return date;
}

} // namespace

const Context& determineReferenceContext(const Instance& instance, ProcessingContext& run) {
    const std::vector<const Context*> latest = findLatestCandidates(instance, run);
    if (latest.empty())
        run.logTrace("Der Datensatz enthaelt keinen von Fakten referenzierten periodenbezogenen Kontext ohne "
                     "'scenario'-Eintrag.");
    else if (latest.size() > 1)
        run.logTrace("Zum maximalen Enddatum '", endOf(*latest.front()).getFormattedString(),
                     "' existieren mehrere von Fakten referenzierte periodenbezogene Kontexte ohne 'scenario'-Eintrag. "
                     "Die Anzahl betraegt ",
                     latest.size(), ".");
    // Both no candidate and a tie end here, which also guarantees the single element that front()
    // needs below.
    if (latest.size() != 1)
        abortWith<FehlerVytKontext4WJNichtErmittelbar>(nullptr, key, run);

    const Context& reference = *latest.front();
    const XMLCh* start = startOf(reference).getFormattedString();
    const XMLCh* end = endOf(reference).getFormattedString();
    // Nothing before this compares the two ends of one context, so a reversed period is caught
    // here.
    if (mayBeAfter(startOf(reference), endOf(reference))) {
        run.logTrace("Startdatum des Kontextes '", reference.getNameText(), "' liegt nach dem Enddatum: <", start,
                     " > ", end);
        abortWith<FehlerVytKontext4WJNichtErmittelbar>(reference, key, run);
    }
    run.logTrace("Referenzkontext identifiziert: '", reference.getNameText(), "'");
    run.logTrace("Als steuerlich relevanter Bezugszeitraum wurde das Intervall ['", start, "';'", end, "'] ermittelt.");
    return reference;
}

FiscalYear readFiscalYear(const Context& reference, ProcessingContext& run) {
    FiscalYear year;
    // The order decides which finding comes first, since each of the three reads can abort:
    // balance sheet date, then end, then begin.
    year.balanceSheetDate = readBalanceSheetDate(reference, run);
    year.end = readBound(yearEnd, reference, run);
    year.begin = readBound(yearBegin, reference, run);
    return year;
}

FiscalYear readPreviousYearDates(const Context& reference, ProcessingContext& run) {
    FiscalYear year;
    year.balanceSheetDate = readDateFact(ConceptCode::BalSheetClosingDatePreviousYear, reference, run);
    year.begin = readDateFact(ConceptCode::FiscalPreviousYearBegin, reference, run);
    year.end = readDateFact(ConceptCode::FiscalPreviousYearEnd, reference, run);

    // Both dates must be given and equal the context's ends; one match alone is accepted. A
    // context from 2020-01-01 to 2020-12-31 with the same previous-year dates is reported, as the
    // year before cannot be the reference period itself.
    if (year.begin && year.end && compareDateTime(&startOf(reference), &*year.begin) == 0 &&
        compareDateTime(&endOf(reference), &*year.end) == 0) {
        const QualifiedName& begin = run.getTaxonomyInfo().getConceptName(ConceptCode::FiscalPreviousYearBegin);
        const QualifiedName& end = run.getTaxonomyInfo().getConceptName(ConceptCode::FiscalPreviousYearEnd);
        report<FehlerVytUnzulaessigeDatumsangabenWJVorjahr>(reference, begin, end, key, run);
        run.logTrace("Beginn- und Enddatum des periodenbezogenen Kontextes '", reference.getNameText(),
                     "' stimmen mit den fuer diesen Kontext angegebenen Werten zu den Positionen '",
                     begin.getLocalName(), "' und '", end.getLocalName(), "' ueberein.");
    }
    return year;
}

} // namespace tarmeko_7_43
