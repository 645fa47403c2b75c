/*
 * Builds the rules that hold the closing balances of the partners' capital accounts against the
 * equity positions of the balance sheet. The gates and helpers ahead of the list carry the
 * conditions that many rules share, so that a rule mostly names its fields and its message. The
 * checks go from coarse to fine: first the total of the accounts for each scheme, then single
 * kinds of account, then those kinds whose counterpart may be split between the two sides of the
 * balance sheet. A last rule looks at the accounts alone and wants the transfers between them to
 * cancel out.
 */
#include "rules/generated/consistency/ConsistencyRules.h"
#include "rules/generated/frame/Gates.h"

namespace vexo_bilanz_13 {

namespace {

// The comparisons by kind of account read fields of the general taxonomy, so they need the scheme
// as well as the accounts. The total exists in the other schemes too, and differsFromTotal
// therefore asks for withCapitalAccounts alone. The lambda is run when a condition is built from
// the gate; the constant itself holds no report data.
constexpr Gate accountsOfGeneralScheme{[] { return generalScheme && withCapitalAccounts; }};

// Adds up the closing capital over the rows and compares it with equity less the uncovered
// deficit, because the deficit stands on the assets side as an amount of its own while the
// accounts carry it within their balances. Accounts of 100 and -30 give 70, which agrees with an
// equity of 90 and a deficit of 20; with a deficit of 0 the rule would report 70 against 90. The
// scheme is not tested here: each caller puts its own gate in front, and the two fields must come
// from that same scheme.
Condition differsFromTotal(Field equity, Field deficit) {
    return withCapitalAccounts && sum(rows(closingCapital)) != num(equity) - num(deficit);
}

// Puts the rows of both groups of partners into one sum before comparing, since the balance sheet
// position covers them together. Balances of 300 for limited and 700 for general partners agree
// with a position of 1000, and with no other. The gate is built in, so a caller needs none of its
// own. The position must come first: the two account fields could change places without effect on
// the sum, but the position could not change places with either of them.
Condition differsFromAccounts(Field position, Field ofLimitedPartners, Field ofGeneralPartners) {
    return accountsOfGeneralScheme && sum(rows({ofLimitedPartners, ofGeneralPartners})) != num(position);
}

/// Unless the equity side shows the uncovered deficit, a part of these accounts may stand on the assets side.
constexpr Gate deficitUnderEquity{[] { return accountsOfGeneralScheme && nonZero(uncoveredDeficit); }};
// The counterpart of the gate above: a deficit given as 0 is treated like one that is not given.
// Rules that depend on the deficit come in pairs, one for each gate, and they differ in their
// formula. Where this gate holds, the pair also takes in the matching position under the assets,
// as part of the balance may stand there. A change to one gate needs the same change to the other,
// or a report could meet both rules of a pair or neither.
constexpr Gate noDeficitUnderEquity{[] { return accountsOfGeneralScheme && emptyOrZero(uncoveredDeficit); }};

// Used both as a term of the comparison and as the place of the message, in both rules on the
// limited partners. The value is positive here and negative in the accounts, so a value of 50
// belongs to account balances that sum to -50.
constexpr Field limitedPartnersUnpaid = "gaap:bs.eqLiab.equity.subscribed.limitedLiablePartners.unpaidCap";
// The same position for the general partners. It has its own pair of rules and is compared with
// their accounts alone, so that a difference in one group cannot be hidden by an opposite one in
// the other.
constexpr Field generalPartnersUnpaid = "gaap:bs.eqLiab.equity.subscribed.unlimitedLiablePartners.unpaidCap";
// Has the same sign as the accounts, unlike the unpaid contributions. The rules therefore compare
// it with the accounts directly and do not look for a sum of 0.
constexpr Field jointReserves = "gaap:bs.eqLiab.equity.reservesPartnership";

// One sum over the reserve accounts of general and limited partners, because the balance sheet
// shows these reserves in one position for all partners. Both rules of the pair use it, so the
// account side stays the same whichever deficit gate holds, and only the balance sheet side
// changes.
Number reservesInAccounts() {
    return sum(rows({closing::reservesOfGeneralPartners, closing::reservesOfLimitedPartners}));
}

// Holds the movements between accounts, not closing balances, and so has no position in the
// balance sheet to be compared with. Its rows are checked against each other: -500 on one account
// and 500 on another give 0, while -500 and 400 leave -100 and are reported.
constexpr Field transfers = "gaap:table.kke.allKindsOfEquityAccounts_taxBal_capitalMovements.valueOf";

} // namespace

// In the rules on unpaid contributions the signs decide the formula. With the deficit under
// equity, accounts of -50 and a position of 50 add up to 0. Without it, an amount of 20 under the
// assets less a position of 70 gives -50, which must equal the accounts. The reserves follow the
// same split without the change of sign: 50 less 20 under the assets must equal 30 in the
// accounts. The rule on transfers has no gate for scheme or accounts and only asks that at least
// one row is filled.
Rules capitalAccountRules() {
    return {
        // All accounts together are the equity.
        {.id = "mvk_SummeKKEndstandUngleichEigenkapMinusFehlbetrag",
         .folder = hgb,
         .code = "170405031",
         .when = generalScheme && differsFromTotal("gaap:bs.eqLiab.equity", "gaap:bs.ass.deficitNotCoveredByCapital"),
         .at = "gaap:bs.eqLiab.equity",
         .text =
             "Die Summe der angegebenen Kapitalkonten-Endbestände stimmt nicht mit der Differenz der Werte für 'bs.eqLiab.equity' und 'bs.ass.deficitNotCoveredByCapital' überein."},
        {.id = "mvk_SummeKKEndstandUngleichEigenkapMinusFehlbetragBanken",
         .folder = hgb,
         .code = "170405048",
         .when = bank && differsFromTotal("fi:bsBanks.eqLiab.equity", "fi:bsBanks.ass.deficitNotCoveredByCapital"),
         .at = "fi:bsBanks.eqLiab.equity",
         .text =
             "Die Summe der angegebenen Kapitalkonten-Endbestände stimmt nicht mit der Differenz der Werte für 'bsBanks.eqLiab.equity' und 'bsBanks.ass.deficitNotCoveredByCapital' überein."},
        {.id = "mvk_SummeKKEndstandUngleichEigenkapMinusFehlbetragVersicherungen",
         .folder = hgb,
         .code = "170405049",
         .when = insurer && differsFromTotal("ins:bsIns.eqLiab.equity", "ins:bsIns.ass.deficitNotCoveredByCapital"),
         .at = "ins:bsIns.eqLiab.equity",
         .text =
             "Die Summe der angegebenen Kapitalkonten-Endbestände stimmt nicht mit der Differenz der Werte für 'bsIns.eqLiab.equity' und 'bsIns.ass.deficitNotCoveredByCapital' überein."},
        {.id = "mvk_SummeKKEndstandUngleichEigenkapMinusFehlbetragZahlungsinstitute",
         .folder = hgb,
         .code = "170405050",
         .when =
             paymentInstitution && differsFromTotal("pi:bsPi.eqLiab.equity", "pi:bsPi.ass.deficitNotCoveredByCapital"),
         .at = "pi:bsPi.eqLiab.equity",
         .text =
             "Die Summe der angegebenen Kapitalkonten-Endbestände stimmt nicht mit der Differenz der Werte für 'bsPi.eqLiab.equity' und 'bsPi.ass.deficitNotCoveredByCapital' überein."},

        // The accounts of one kind are its position in the balance sheet.
        {.id = "mvk_SummeKKEndstandUngleichBilanzgewinnBilanzverlustHandelsgesellschaft",
         .folder = hgb,
         .code = "170405159",
         .when = differsFromAccounts(
             "gaap:bs.eqLiab.equity.profitLossPartnershipsHGBs264c",
             "gaap:table.kke.allKindsOfEquityAccounts.limPartners.profitLoss_taxBal_sumYearEnd.valueOf",
             "gaap:table.kke.allKindsOfEquityAccounts.unlimPartners.profitLoss_taxBal_sumYearEnd.valueOf"),
         .at = "gaap:bs.eqLiab.equity.profitLossPartnershipsHGBs264c",
         .text =
             "Die Summe der zum Bilanzgewinn/-verlust angegebenen Kapitalkonten-Endbestände stimmt nicht mit dem für die Position 'bs.eqLiab.equity.profitLossPartnershipsHGBs264c' berichteten Wert überein."},
        {.id = "mvk_SummeKKEndstandUngleichDotationskapital",
         .folder = hgb,
         .code = "170405155",
         .when = differsFromAccounts(
             "gaap:bs.eqLiab.equity.endowmentCapital",
             "gaap:table.kke.allKindsOfEquityAccounts.limPartners.endowmentCapital_taxBal_sumYearEnd.valueOf",
             "gaap:table.kke.allKindsOfEquityAccounts.unlimPartners.endowmentCapital_taxBal_sumYearEnd.valueOf"),
         .at = "gaap:bs.eqLiab.equity.endowmentCapital",
         .text =
             "Die Summe der zum Dotationskapital angegebenen Kapitalkonten-Endbestände stimmt nicht mit dem für die Position 'bs.eqLiab.equity.endowmentCapital' berichteten Wert überein."},
        {.id = "mvk_SummeKKEndstandUngleichErgebnisruecklagen",
         .folder = hgb,
         .code = "170405156",
         .when = differsFromAccounts(
             "gaap:bs.eqLiab.equity.revenueRes",
             "gaap:table.kke.allKindsOfEquityAccounts.limPartners.revenueReserves_taxBal_sumYearEnd.valueOf",
             "gaap:table.kke.allKindsOfEquityAccounts.unlimPartners.revenueReserves_taxBal_sumYearEnd.valueOf"),
         .at = "gaap:bs.eqLiab.equity.revenueRes",
         .text =
             "Die Summe der für Ergebnisrücklagen angegebenen Kapitalkonten-Endbestände stimmt nicht mit dem für die Position 'bs.eqLiab.equity.revenueRes' berichteten Wert überein."},
        {.id = "mvk_SummeKKEndstandUngleichGewinnVerlustvortragHandelsgesellschaft",
         .folder = hgb,
         .code = "170405157",
         .when = differsFromAccounts(
             "gaap:bs.eqLiab.equity.retainedEarningsPartnershipsHGBs264c",
             "gaap:table.kke.allKindsOfEquityAccounts.limPartners.retainedProfitLoss_taxBal_sumYearEnd.valueOf",
             "gaap:table.kke.allKindsOfEquityAccounts.unlimPartners.retainedProfitLoss_taxBal_sumYearEnd.valueOf"),
         .at = "gaap:bs.eqLiab.equity.retainedEarningsPartnershipsHGBs264c",
         .text =
             "Die Summe der zum Gewinn-/Verlustvortrag angegebenen Kapitalkonten-Endbestände stimmt nicht mit dem für die Position 'bs.eqLiab.equity.retainedEarningsPartnershipsHGBs264c' berichteten Wert überein."},
        {.id = "mvk_SummeKKEndstandUngleichJahresueberschussFehlbetragHandelsgesellschaft",
         .folder = hgb,
         .code = "170405158",
         .when = differsFromAccounts(
             "gaap:bs.eqLiab.equity.netIncomePartnershipsHGBs264c",
             "gaap:table.kke.allKindsOfEquityAccounts.limPartners.netIncomeLoss_taxBal_sumYearEnd.valueOf",
             "gaap:table.kke.allKindsOfEquityAccounts.unlimPartners.netIncomeLoss_taxBal_sumYearEnd.valueOf"),
         .at = "gaap:bs.eqLiab.equity.netIncomePartnershipsHGBs264c",
         .text =
             "Die Summe der zum Jahresüberschuss/-fehlbetrag angegebenen Kapitalkonten-Endbestände stimmt nicht mit dem für die Position 'bs.eqLiab.equity.netIncomePartnershipsHGBs264c' berichteten Wert überein."},
        {.id = "mvk_SummeKKEndstandUngleichSteuerlicherAusgleichsposten",
         .folder = hgb,
         .code = "170405160",
         .when = differsFromAccounts(
             "gaap:bs.eqLiab.equity.netIncome.taxBalanceGenerally",
             "gaap:table.kke.allKindsOfEquityAccounts.limPartners.taxAdjustmentItem_taxBal_sumYearEnd.valueOf",
             "gaap:table.kke.allKindsOfEquityAccounts.unlimPartners.taxAdjustmentItem_taxBal_sumYearEnd.valueOf"),
         .at = "gaap:bs.eqLiab.equity.netIncome.taxBalanceGenerally",
         .text =
             "Die Summe der zum steuerlichen Ausgleichsposten angegebenen Kapitalkonten-Endbestände stimmt nicht mit dem für die Position 'bs.eqLiab.equity.netIncome.taxBalanceGenerally' berichteten Wert überein."},
        {.id = "mvk_SummeKKEndstandUngleichWaehrungsumrechnungsdifferenzen",
         .folder = hgb,
         .code = "170405161",
         .when = differsFromAccounts(
             "gaap:bs.eqLiab.equity.currTransl",
             "gaap:table.kke.allKindsOfEquityAccounts.limPartners.foreignCurrTransD_taxBal_sumYearEnd.valueOf",
             "gaap:table.kke.allKindsOfEquityAccounts.unlimPartners.foreignCurrTransD_taxBal_sumYearEnd.valueOf"),
         .at = "gaap:bs.eqLiab.equity.currTransl",
         .text =
             "Die Summe der für Währungsumrechnungsdifferenzen angegebenen Kapitalkonten-Endbestände stimmt nicht mit dem für die Position 'bs.eqLiab.equity.currTransl' berichteten Wert überein."},

        // Unpaid contributions are negative in the accounts, and positive in the balance sheet.
        {.id = "mvk_SummeKKEndstandUngleichAusstEinlageTeilhaftUngedFehlbetrJa",
         .folder = hgb,
         .code = "170405176",
         .when = deficitUnderEquity && sum(rows(closing::unpaidByLimitedPartners)) + num(limitedPartnersUnpaid) != 0,
         .at = limitedPartnersUnpaid,
         .text =
             "Die für ausstehende Einlagen (Teilhafter) angegebenen Kapitalkonten-Endbestände und der für die Position 'bs.eqLiab.equity.subscribed.limitedLiablePartners.unpaidCap' berichtete Wert summieren sich nicht zu 0."},
        {.id = "mvk_SummeKKEndstandUngleichAusstEinlageTeilhaftUngedFehlbetrNein",
         .folder = hgb,
         .code = "170405175",
         .when = noDeficitUnderEquity &&
                 num("gaap:bs.ass.deficitNotCoveredByCapital.unpaidContributionLimitedLiablelPartner") -
                         num(limitedPartnersUnpaid) !=
                     sum(rows(closing::unpaidByLimitedPartners)),
         .at = limitedPartnersUnpaid,
         .text =
             "Die Summe der für ausstehende Einlagen (Teilhafter) angegebenen Kapitalkonten-Endbestände stimmt nicht mit der Differenz der für die Positionen 'bs.ass.deficitNotCoveredByCapital.unpaidContributionLimitedLiablelPartner' und 'bs.eqLiab.equity.subscribed.limitedLiablePartners.unpaidCap' berichteten Werte überein."},
        {.id = "mvk_SummeKKEndstandUngleichAusstEinlageVollhaftUngedFehlbetrJa",
         .folder = hgb,
         .code = "170405173",
         .when = deficitUnderEquity && sum(rows(closing::unpaidByGeneralPartners)) + num(generalPartnersUnpaid) != 0,
         .at = generalPartnersUnpaid,
         .text =
             "Die für ausstehende Einlagen (Vollhafter) angegebenen Kapitalkonten-Endbestände und der für die Position 'bs.eqLiab.equity.subscribed.unlimitedLiablePartners.unpaidCap' berichtete Wert summieren sich nicht zu 0."},
        {.id = "mvk_SummeKKEndstandUngleichAusstEinlageVollhaftUngedFehlbetrNein",
         .folder = hgb,
         .code = "170405172",
         .when = noDeficitUnderEquity &&
                 num("gaap:bs.ass.deficitNotCoveredByCapital.unpaidContributionUnlimitedLiablelPartner") -
                         num(generalPartnersUnpaid) !=
                     sum(rows(closing::unpaidByGeneralPartners)),
         .at = generalPartnersUnpaid,
         .text =
             "Die Summe der für ausstehende Einlagen (Vollhafter) angegebenen Kapitalkonten-Endbestände stimmt nicht mit der Differenz der für die Positionen 'bs.ass.deficitNotCoveredByCapital.unpaidContributionUnlimitedLiablelPartner' und 'bs.eqLiab.equity.subscribed.unlimitedLiablePartners.unpaidCap' berichteten Werte überein."},

        {.id = "mvk_SummeKKEndstandUngleichRuecklagGeshaendGebUngedFehlbetrJa",
         .folder = hgb,
         .code = "170405179",
         .when = deficitUnderEquity && reservesInAccounts() != num(jointReserves),
         .at = jointReserves,
         .text =
             "Die Summe der für Rücklagen (gesamthänderisch gebunden) angegebenen Kapitalkonten-Endbestände stimmt nicht mit dem für die Position 'bs.eqLiab.equity.reservesPartnership' berichteten Wert überein."},
        {.id = "mvk_SummeKKEndstandUngleichRuecklagGeshaendGebUngedFehlbetrNein",
         .folder = hgb,
         .code = "170405178",
         .when = noDeficitUnderEquity &&
                 num(jointReserves) - num("gaap:bs.ass.deficitNotCoveredByCapital.reservesPartnership") !=
                     reservesInAccounts(),
         .at = jointReserves,
         .text =
             "Die Summe der für Rücklagen (gesamthänderisch gebunden) angegebenen Kapitalkonten-Endbestände stimmt nicht mit der Differenz der für die Positionen 'bs.eqLiab.equity.reservesPartnership' und 'bs.ass.deficitNotCoveredByCapital.reservesPartnership' berichteten Werte überein."},

        // What leaves one account enters another.
        {.id = "mvk_SummeKKUmbuchungenUngleichNull",
         .folder = hgb,
         .code = "170405051",
         .when = anyFilled(rows(transfers)) && sum(rows(transfers)) != 0,
         .at = transfers,
         .text =
             "Die für 'table.kke.sumEquityAccounts.sumYearEnd.capitalMovements' angegebenen Steuerbilanzwerte summieren sich nicht zu 0."},
    };
}

} // namespace vexo_bilanz_13
