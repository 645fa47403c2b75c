/*
 * Tests three checks that object to a value in a position which does not suit the filer, judged by
 * legal form, by industry or by kind of bank. The rows vary two things: what the filer declares
 * about itself, and the way the value gets in, be it a plain fact, a tuple, an operation, the
 * schedule or the transfer. Values in the schedule count once "BAL" is announced. Values that the
 * transfer creates or fills are judged too, and the message then says that the error arose after
 * it.
 */
#include "tests/plugins/quorvel/common/reader/XbrlValidation/Filing/Cases.h"

#include <gtest/gtest.h>

namespace tarmeko_7_43::test {
namespace {

const std::set<std::string> legalStatus{"vyt_values_not_allowed_for_legal_status_type"};
const std::set<std::string> industry{"vyt_values_not_allowed_for_special_accounting_standard"};
const std::set<std::string> institution{"vyt_values_not_allowed_for_kind_of_financial_institution"};

/// A transfer reaches the balance sheet only of a filing that has a fact at the closing date.
const Item bankCash = stock("fi:bsBanks.ass.cashReserve", "1.00");

TEST(RestrictionChecks, APositionMarkedForOtherLegalFormsHasNoValue) {
    const std::string loans = "bs.ass.fixAss.fin.loansToPartners";
    // Fits the plain fact, the operation and the schedule alike, because it names the position and
    // not the place where the value stands.
    const std::string foreign = "170185125 }" + loans + "' rechtsformfremd";
    const Item member = text("genInfo.company.id.board.member", "A");
    // Takes any number of members, so one helper builds both the tuple with two values and the
    // tuple whose member is nil. The legal status is KG in either case.
    const auto board = [](const auto&... members) {
        return reporting({choice::legalStatus("KG"), tuple("genInfo.company.id.board", {members...})});
    };
    // Here the position is not the name of the fact, which is "all", but the row of the schedule
    // that its context selects. The check has to look there to find it.
    const Item inSchedule = flow("all", "1.00").in(scheduleCell(loans));
    // Zero is a value, so 0.00 is reported where nil is not. KGAA passes for the loans because one
    // of its two categories suits them, but for receiv.owner neither does and the message lists
    // both. Without a legal status there is nothing to compare with and no finding. Two filled
    // members still give one finding, on the tuple.
    expectFindings(legalStatus,
                   {
                       {"corporation", reporting({stock(loans, "0.00")}), {"170185125 Kategorie(n) 'KSt' ist"}},
                       {"partnership", reporting({stock(loans, "1.00"), choice::legalStatus("KG")})},
                       {"one of two categories", reporting({stock(loans, "1.00"), choice::legalStatus("KGAA")})},
                       {"neither category",
                        reporting({stock("bs.ass.currAss.receiv.owner", "1.00"), choice::legalStatus("KGAA")}),
                        {"170185125 Kategorie(n) 'KSt' und 'PG' ist"}},
                       {"no legal status", reporting({stock(loans, "1.00")}).remove(choice::legalStatus.name)},
                       {"nil", reporting({stock(loans, nil), operationStock(loans, nil)})},
                       {"previous year", reporting({stock(loans, "1.00").in(previousBalanceSheetDate())})},
                       {"tuple", board(member, member), {"170185125 }genInfo.company.id.board'"}},
                       {"tuple without values", board(text(member.name, nil))},
                       {"in an operation", reporting({operationStock(loans, "1.00")}), {foreign}},
                       {"in the schedule", reporting({inSchedule}).announce("BAL"), {foreign}},
                       {"schedule not announced", reporting({inSchedule})},
                       {"created by the transfer",
                        FilingBuilder().transfer({transferEntry("bsAss", loans, "1.00")}),
                        {"170185125 Der Fehler wurde nach"}},
                       {"changed by the transfer",
                        reporting({stock(loans, "1.00")}).transfer({transferEntry("bsAss", loans, "1.00")}),
                        {foreign}},
                   });
}

TEST(RestrictionChecks, OfAnInsurersPositionsOnlyTheGeneralInformationDependsOnTheLegalForm) {
    // The same three items go to the insurer and to the payment institution. The insurer gets a
    // finding for the board alone, the payment institution one for the remuneration too, which
    // shows that the entry point and not the data makes the difference.
    const std::vector<Item> foreign{choice::legalStatus("EU"),
                                    tuple("genInfo.company.id.board", {text("genInfo.company.id.board.member", "A")}),
                                    flow("fplgm.add.partnersRemuneration", "1.00")};
    const std::string board = "170185125 board";
    // Kept without a prefix because the transfer entry takes the name as it stands, while the
    // schedule total needs "fi:" in front.
    const std::string property = "bsBanks.ass.tanIntan.partnerProperty";
    // Shared by the schedule row and the transfer row. It is const, so the transfer row works on a
    // copy and cannot affect the other.
    const FilingBuilder bank = reporting({bankCash}, FilingBuilder(EntryPoint::fi));
    expectFindings(legalStatus,
                   {
                       {"insurer", reporting(foreign, FilingBuilder(EntryPoint::ins)), {board}},
                       {"payment institution",
                        reporting(foreign, FilingBuilder(EntryPoint::pi)),
                        {"170185125 partnersRemuneration", board}},
                       {"bank's schedule",
                        reporting({bankScheduleTotal("fi:" + property, "1.00")}, bank).announce("BAL"),
                        {"170185125 " + property}},
                       {"bank's transfer",
                        FilingBuilder(bank).transfer({transferEntry("bsAss", property, "1.00")}),
                        {"170185125 Der Fehler wurde nach"}},
                       {"payment institution's transfer",
                        FilingBuilder(EntryPoint::pi)
                            .add(stock("pi:bsPi.ass.cashReserve", "1.00"))
                            .transfer({transferEntry("bsAss", "bsPi.ass.tanIntan.partnerProperty", "1.00")}),
                        {"170185125 Der Fehler wurde nach"}},
                   });
}

TEST(RestrictionChecks, APositionSuitsOneOfTheDeclaredIndustries) {
    // The declared industries come first and the facts to be judged after them; the entry point is
    // the same for all rows here.
    const auto under = [](const Item& standards, const auto&... items) {
        return reporting({standards, items...}, FilingBuilder(EntryPoint::braFiscal));
    };
    const Item housing = choice::specialStandards("WUV");
    // With two industries a position passes if it suits either. Machinery is refused for WUV alone
    // but accepted here, medical equipment is accepted as well, and merchandise suits neither.
    const Item housingAndCare = choice::specialStandards("WUV", "PBV");
    const std::string machinery = "bs.ass.fixAss.tan.machinery";
    const std::string foreign = "170185128 }" + machinery + "' branchenfremd";
    const Item machines = stock(machinery, "1.00");
    const Item merchandise = stock("bs.ass.currAss.inventory.finishedAndMerch", "1.00");
    const Item medical = stock("bra:bs.ass.fixAss.tan.medicalEquipm", "1.00");
    const Item inSchedule = flow("all", "1.00").in(scheduleCell(machinery));
    // Adding K to WUV lets the machinery pass but not the medical equipment, which comes from the
    // "bra" taxonomy. In the transfer row the machinery is nil at first and would raise nothing;
    // the 1.00 brought by the transfer makes it a finding.
    expectFindings(
        industry,
        {
            {"excluded", under(housing, machines), {foreign}},
            {"excluded for one of two", under(housingAndCare, machines)},
            {"excluded for both", under(housingAndCare, merchandise), {"170185128 finishedAndMerch"}},
            {"with the core taxonomy",
             under(choice::specialStandards("WUV", "K"), machines, medical),
             {"170185128 medicalEquipm"}},
            {"meant for one of two", under(housingAndCare, medical)},
            {"nil", under(housing, stock(machinery, nil))},
            {"in an operation", under(housing, operationStock(machinery, "1.00")), {foreign}},
            {"in the schedule", under(housing, inSchedule).announce("BAL"), {foreign}},
            {"schedule not announced", under(housing, inSchedule)},
            {"filled by the transfer",
             under(housing, stock(machinery, nil)).transfer({transferEntry("bsAss", withPrefix(machinery), "1.00")}),
             {"170185128 Der Fehler wurde nach"}},
        });
}

TEST(RestrictionChecks, APositionSuitsOneOfTheBanksKinds) {
    const auto bank = [](const auto&... items) { return reporting({items...}, FilingBuilder(EntryPoint::fi)); };
    const Item savingsBank = choice::kindsOfInstitution("Sparkassen");
    const Item loans = stock("fi:bsBanks.ass.receivCustomers.buildingLoans", "1.00");
    const Item cover = stock("fi:bsBanks.ass.coverPool.value", "1.00");
    // Holds the same value twice, yet a single finding is expected, and it names the tuple instead
    // of the value inside.
    const Item pool = tuple("fi:bsBanks.ass.coverPool", {cover, cover});
    const Item warehouses = bankScheduleTotal("fi:bsBanks.ass.tanIntan.warehouses", "1.00");
    // One suitable kind is enough: Bauspar beside Sparkassen clears the loans. The message lists
    // the kinds sorted, with Girozentralen first although it was declared last. A bank that states
    // no kind does get a finding, with an empty list, unlike a filing without a legal status in
    // the first test.
    expectFindings(
        institution,
        {
            {"one of two kinds", bank(choice::kindsOfInstitution("Sparkassen", "Bauspar"), loans)},
            {"none of three",
             bank(choice::kindsOfInstitution("Sparkassen", "PfandBG", "Girozentralen"), loans),
             {"170185138 ('Girozentralen', 'PfandBG' und 'Sparkassen')"}},
            {"no kind stated", bank(loans), {"170185138 Kreditinstitutarten ()"}},
            {"nil or unmarked", bank(savingsBank, stock(loans.name, nil), bankCash)},
            {"tuple", bank(savingsBank, pool), {"170185138 }bsBanks.ass.coverPool'"}},
            {"in the schedule", bank(savingsBank, warehouses).announce("BAL"), {"170185138 warehouses"}},
            {"schedule not announced", bank(savingsBank, warehouses)},
            {"created by the transfer",
             bank(savingsBank, bankCash).transfer({transferEntry("bsAss", "bsBanks.ass.tanIntan.warehouses", "1.00")}),
             {"170185138 Der Fehler wurde nach"}},
        });
}

} // namespace
} // namespace tarmeko_7_43::test
