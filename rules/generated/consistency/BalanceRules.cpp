/*
 * Builds the rules that report a balance sheet whose two sides do not agree. One rule per scheme
 * (general, bank, insurer, payment institution) compares the two totals in the fields of that
 * scheme, so its gate must stand beside fields of the same prefix. Two further rules look inside
 * the general taxonomy: one at the small balance sheet of each business operation, one at a sole
 * proprietor's reallocations.
 */
#include "rules/generated/consistency/ConsistencyRules.h"
#include "rules/generated/frame/Gates.h"

namespace vexo_bilanz_13 {

// A rule reports when its condition holds, so each condition states the mismatch and not the
// wanted state. With assets of 500 and the other side at 480, 500 != 480 reports; two equal totals
// stay silent. The sole proprietor's rule wants 40 on the assets side for 30 plus 10 on the other.
// Designated initializers must follow the member order of Rule, which is why .runs stands between
// .code and .when.
Rules balanceRules() {
    return {
        {.id = "mvk_AktivaUngleichPassiva",
         .folder = hgb,
         .code = "170205010",
         .when = generalScheme && num("gaap:bs.ass") != num("gaap:bs.eqLiab"),
         .at = "gaap:bs.ass",
         .text = "Der Wert der Position 'bs.ass' stimmt nicht mit dem Wert der Position 'bs.eqLiab' überein."},
        {.id = "mvk_AktivaUngleichPassivaBanken",
         .folder = hgb,
         .code = "170205061",
         .when = bank && num("fi:bsBanks.ass") != num("fi:bsBanks.eqLiab"),
         .at = "fi:bsBanks.ass",
         .text =
             "Der Wert der Position 'bsBanks.ass' stimmt nicht mit dem Wert der Position 'bsBanks.eqLiab' überein."},
        {.id = "mvk_AktivaUngleichPassivaVersicherungen",
         .folder = hgb,
         .code = "170205062",
         .when = insurer && num("ins:bsIns.ass") != num("ins:bsIns.eqLiab"),
         .at = "ins:bsIns.ass",
         .text = "Der Wert der Position 'bsIns.ass' stimmt nicht mit dem Wert der Position 'bsIns.eqLiab' überein."},
        {.id = "mvk_AktivaUngleichPassivaZahlungsinstitute",
         .folder = hgb,
         .code = "170205078",
         .when = paymentInstitution && num("pi:bsPi.ass.sum") != num("pi:bsPi.eqLiab.sum"),
         .at = "pi:bsPi.ass.sum",
         .text =
             "Der Wert der Position 'bsPi.ass.sum' stimmt nicht mit dem Wert der Position 'bsPi.eqLiab.sum' überein."},

        // Here a missing total does not count as 0.
        {.id = "mvk_AktivaUngleichPassivaGeschaeftsbetrieb",
         .folder = hgb,
         .code = "170205032",
         .runs = eachRow,
         .when = filled(row(operationKey)) && filled(row("gaap:taxPurpBus.bs.ass")) &&
                 filled(row("gaap:taxPurpBus.bs.eqLiab")) &&
                 num(row("gaap:taxPurpBus.bs.ass")) != num(row("gaap:taxPurpBus.bs.eqLiab")),
         .at = "gaap:taxPurpBus.bs.ass",
         .text =
             "Für den Geschäftsbetrieb '$gcd:genInfo.company.id.entityWithTaxablePurposeBusiness.bgAKey@-2@1@e.Wert$' stimmen die Angaben zu den Positionen 'bs.ass' und 'bs.eqLiab' nicht überein."},

        {.id = "mvk_UmschichtungenAktivaUngleichUmschichtungenPassivaBeiEU",
         .folder = hgb,
         .code = "170405130",
         .when = soleProprietor && generalScheme &&
                 num("gaap:bs.ass.deficitNotCoveredByCapital.privateAccountSP.reallocation") !=
                     num("gaap:bs.eqLiab.equity.subscribed.privateAccountSP.adjustment") +
                         num("gaap:bs.eqLiab.equity.netIncome.taxBalanceGenerally.movements"),
         .at = "gaap:bs.ass.deficitNotCoveredByCapital.privateAccountSP.reallocation",
         .text =
             "Die Angabe zur Position 'bs.ass.deficitNotCoveredByCapital.privateAccountSP.reallocation' weicht von der Summe der für 'bs.eqLiab.equity.subscribed.privateAccountSP.adjustment' und 'bs.eqLiab.equity.netIncome.taxBalanceGenerally.movements' angegebenen Werte ab."},
    };
}

} // namespace vexo_bilanz_13
