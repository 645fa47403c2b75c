/*
 * Builds the rules that compare the tax profit with the income statement and with the assessment
 * of a partnership. Three helpers each build a condition that holds when two fields disagree, and
 * the rules join these with gates, so that a comparison counts only for the filings it is meant
 * for. Nothing is compared while the list is built: the conditions are stored in the rules and
 * evaluated when a rule runs. A condition that holds means an error.
 */
#include "rules/generated/consistency/ConsistencyRules.h"
#include "rules/generated/frame/Gates.h"

namespace vexo_bilanz_13 {

namespace {

// The common right-hand side of every comparison made by doesNotStartFrom, whichever income
// statement supplies the other value.
constexpr Field startingPoint = "gaap:fpl.netIncome";
constexpr Field taxProfit = "gaap:fpl";
constexpr Field assessedProfit = "gaap:fplgm.net";

// Holds if the income statement gives a net income that the tax determination lacks or gives
// differently: 500 against 450 is an error, 500 against 500 is not. An empty netIncome never
// triggers it, even when the starting point is filled. The owner gate sits in here, so each caller
// adds only the gate for its scheme.
Condition doesNotStartFrom(Field netIncome) {
    return taxedThroughItsOwners && filled(netIncome) && (empty(startingPoint) || num(netIncome) != num(startingPoint));
}

// An exclusive or on presence: false when both fields are filled and also when both are empty. The
// caller therefore still has to compare the values.
Condition onlyOneOf(Field a, Field b) {
    return (empty(a) && filled(b)) || (filled(a) && empty(b));
}

// The two values must cancel out: 300 and -300 pass, 300 and 300 sum to 600 and are an error, as
// is a correction without a counterpart. The check is one-sided, so a counterpart without a
// correction passes and the order of the arguments matters.
Condition isNotOffset(Field correction, Field counterpart) {
    return filled(correction) && (empty(counterpart) || num(correction) + num(counterpart) != 0);
}

} // namespace

// The first five rules exclude one another: the branch has to match one scheme, and within the
// general scheme the micro gates split the filings in two. A new scheme needs its own gate and net
// income field here. Field names must match the table to the letter, unusual spellings included,
// or the build stops. No rule sets runs, so each is evaluated once and not per row.
Rules taxProfitRules() {
    return {
        // The determination of the tax profit starts from the net income.
        {.id = "mvk_SteuerlicherGewinnUngleichJahresueberschussGuV",
         .folder = hgb,
         .code = "170205069",
         .when = generalScheme && noMicroEntity && doesNotStartFrom("gaap:is.netIncome"),
         .at = "gaap:is.netIncome",
         .text =
             "Die Angaben zu den Positionen 'is.netIncome' und 'fpl.netIncome' weichen voneinander ab. Dies ist bei der vorliegenden Ausprägung von 'genInfo.company.id.legalStatus' nicht zulässig."},
        {.id = "mvk_SteuerlicherGewinnUngleichJahresueberschussGuVMicro",
         .folder = hgb,
         .code = "170205080",
         .when = generalScheme && microEntity && doesNotStartFrom("gaap:ismi.netIncome"),
         .at = "gaap:ismi.netIncome",
         .text =
             "Die Angaben zu den Positionen 'ismi.netIncome' und 'fpl.netIncome' weichen voneinander ab. Dies ist bei der vorliegenden Ausprägung von 'genInfo.company.id.legalStatus' nicht zulässig."},
        {.id = "mvk_SteuerlicherGewinnUngleichJahresueberschussGuVBanken",
         .folder = hgb,
         .code = "170205075",
         .when = bank && doesNotStartFrom("fi:isBanks.netIncome"),
         .at = "fi:isBanks.netIncome",
         .text =
             "Die Angaben zu den Positionen 'isBanks.netIncome' und 'fpl.netIncome' weichen voneinander ab. Dies ist bei der vorliegenden Ausprägung von 'genInfo.company.id.legalStatus' nicht zulässig."},
        {.id = "mvk_SteuerlicherGewinnUngleichJahresueberschussGuVVersicherungen",
         .folder = hgb,
         .code = "170205074",
         .when = insurer && doesNotStartFrom("ins:isIns.netIncome"),
         .at = "ins:isIns.netIncome",
         .text =
             "Die Angaben zu den Positionen 'isIns.netIncome' und 'fpl.netIncome' weichen voneinander ab. Dies ist bei der vorliegenden Ausprägung von 'genInfo.company.id.legalStatus' nicht zulässig."},
        {.id = "mvk_SteuerlicherGewinnUngleichJahresueberschussGuVZahlungsinstitute",
         .folder = hgb,
         .code = "170205079",
         .when = paymentInstitution && doesNotStartFrom("pi:isPi.netIncome"),
         .at = "pi:isPi.netIncome",
         .text =
             "Die Angaben zu den Positionen 'isPi.netIncome' und 'fpl.netIncome' weichen voneinander ab. Dies ist bei der vorliegenden Ausprägung von 'genInfo.company.id.legalStatus' nicht zulässig."},

        // The assessment of a partnership takes its result over, and reverses its corrections.
        {.id = "mvk_SteuerlicherGewinnUngleichSteuerlicherGewinnFeststellungsverfahren",
         .folder = hgb,
         .code = "170205073",
         .when = filled(element::SGEP) && isNot(legalStatus, "legalStatus.KGAA") &&
                 (onlyOneOf(assessedProfit, taxProfit) || num(assessedProfit) != num(taxProfit)),
         .at = assessedProfit,
         .text =
             "Die Angaben zu den Positionen 'fplgm.net' und 'fpl' weichen voneinander ab. Dies ist unzulässig, wenn 'genInfo.report.id.reportElement.reportElements.SGEP' werthaltig berichtet wird."},
        {.id = "mvk_SummeSGEKorrekturenEStG3_40EStG3c_2KStG8bUngleichNull",
         .folder = hgb,
         .code = "170405151",
         .when = isNotOffset("gaap:fplgm.correctionsEStG3_40EStG3c_2KStG8b",
                             "gaap:fpl.fiscalCorrectionsPartPartnerships.EStG3_40EStG3c_2KStG8b"),
         .at = "gaap:fplgm.correctionsEStG3_40EStG3c_2KStG8b",
         .text =
             "Die für die Positionen 'fplgm.correctionsEStG3_40EStG3c_2KStG8b' und 'fpl.fiscalCorrectionsPartPartnerships.EStG3_40EStG3c_2KStG8b' berichteten Werte summieren sich nicht zu 0, oder es ist nur die erstere der beiden Positionen werthaltig angegeben."},
        {.id = "mvk_SummeSGEKorrekturenInvStGUngleichNull",
         .folder = hgb,
         .code = "170405153",
         .when = isNotOffset("gaap:fplgm.InvStG", "gaap:fpl.fiscalCorrectonsPartPartnerships.InvStG"),
         .at = "gaap:fplgm.InvStG",
         .text =
             "Die für die Positionen 'fplgm.InvStG' und 'fpl.fiscalCorrectonsPartPartnerships.InvStG' berichteten Werte summieren sich nicht zu 0, oder es ist nur die erstere der beiden Positionen werthaltig angegeben."},
    };
}

} // namespace vexo_bilanz_13
