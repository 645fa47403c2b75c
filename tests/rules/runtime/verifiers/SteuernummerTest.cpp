/*
 * Checks tax numbers and the related office numbers and state codes against definition data that
 * the tests alter. The data supply known offices, barred patterns, the check digit method with its
 * factors and summands, and the layout used for conversion. Without them, checks shrink to the
 * form or pass altogether, while conversion throws. Faults in the value come back as ids or
 * messages; faults in the data are exceptions.
 */
#include "tests/rules/runtime/support/TestDefdaten.h"
#include "tests/rules/runtime/verifiers/Expectations.h"

namespace ombrelrules_45_0::test {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class Steuernummer : public testing::Test {
protected:
    const IFeldtypVordefiniert& verifier = FeldtypVordefiniertFactory::getVerifier("Steuernummer");
    TestDefdaten defdaten;
};

TEST_F(Steuernummer, NamesTheFirstFault) {
    // A pattern bars a number only if it matches all of it. "9181" fits just the beginning, so the
    // first number still passes.
    defdaten.negativmuster = {{"9181", "only a beginning"}, {"91810999.*", "barred"}};
    expectIds("Steuernummer",
              {{"9181081508155", 0},
               {"9181", 1001},
               {"9181181508155", 1001},
               {"9181081508155\n", 1001},
               {"9182081508155", 1002},
               {"9181000008155", 1003},
               {"9181099908155", 1004},
               {"9181081508150", 1005}},
              &defdaten);
    // The questions are parts of the number: 91 and 9181 are its leading digits, 815 the sixth to
    // eighth.
    EXPECT_THAT(defdaten.gefragt, testing::ElementsAre(91, 9181, 815));
}

TEST_F(Steuernummer, ChecksOnlyTheFormWithoutDefinitionData) {
    expectIds("Steuernummer", {{"0000000000000", 0}, {"918108150815", 1001}});
}

TEST_F(Steuernummer, EachMethodAcceptsOneCheckDigit) {
    defdaten.summanden = {0, 0, 9, 8, 0, 7, 6, 5, 4, 3, 2, 1};
    const std::map<std::string, char> pruefziffern{{"11er-Verfahren", '5'},
                                                   {"11er-Verfahren-NRW", '6'},
                                                   {"modifiziertes 11er-Verfahren", '7'},
                                                   {"2er-Verfahren", '2'},
                                                   {"11er-verfahren", '-'}};
    // Ten final digits are tried per method and just one may pass. The last name differs only in a
    // small v; its '-' equals no digit, so all ten must be refused, which shows that method names
    // are case-sensitive.
    for (const auto& [verfahren, pruefziffer] : pruefziffern) {
        SCOPED_TRACE(verfahren);
        defdaten.verfahren = verfahren;
        for (char c = '0'; c <= '9'; ++c)
            expectIds("Steuernummer", {{std::string("918108150815") + c, c == pruefziffer ? 0 : 1005}}, &defdaten);
    }
}

TEST_F(Steuernummer, DamagedDefinitionDataThrow) {
    // The lambda refers to the fixture, so each call sees the data as they are by then.
    const auto check = [&] { verifier.check("9181081508155", &defdaten); };
    defdaten.faktoren.pop_back();
    EXPECT_THAT(check, ThrowsMessage<std::runtime_error>(HasSubstr("nicht die erwartete Laenge 12.")));
    // The factors are still one short here. That the pattern is reported shows that patterns are
    // evaluated before factors.
    defdaten.negativmuster = {{"(", ""}};
    EXPECT_THAT(check, ThrowsMessage<std::runtime_error>("Das Negativmuster \"(\" hat eine ungueltige Syntax."));
}

TEST_F(Steuernummer, ConvertsBetweenTheLandsFormAndTheFederalOne) {
    EXPECT_THAT(verifier.convert("181/815/08155@91", &defdaten), Gives("9181081508155"));
    EXPECT_THAT(verifier.convertBack("9181081508155", &defdaten), Gives("181/815/08155@91"));
    EXPECT_THAT(verifier.convertBack("9181081508150", &defdaten),
                Gives("9181081508150", "Konvertiere nur gültige Steuernummmern."));

    // The texts stand around the digit groups: "0", 81, " ", 8150, nothing, 815, "-", then the
    // check digit 5. Stored, the number starts with 91 from behind the @ and has an extra 0 after
    // 9181.
    defdaten.stellen = {2, 4, 3};
    defdaten.texte = {"0", " ", "", "-"};
    EXPECT_THAT(verifier.convert("081 8150815-5@91", &defdaten), Gives("9181081508155"));
    EXPECT_THAT(verifier.convertBack("9181081508155", &defdaten), Gives("081 8150815-5@91"));
}

TEST_F(Steuernummer, LeavesAMistypedNumberAsItIs) {
    // The field name is still a placeholder, because the verifier does not know the field.
    const std::string meldung = "Feld '$<fieldName>$': Sie haben eine ungültige Steuernummer angegeben.";
    for (const char* wert :
         {"181/815/08155@", "181/815/08155@BY", "181/815/08155@09", "181/815/08155@92", "181/81508155@91"})
        EXPECT_THAT(verifier.convert(wert, &defdaten), Gives(wert, meldung));

    // A text without any @ is an exception, unlike the wrong or missing codes behind the @ above.
    EXPECT_THROW(verifier.convert("181/815/08155", &defdaten), std::runtime_error);
    EXPECT_THROW(verifier.convert("181/815/08155@91", nullptr), std::runtime_error);
    EXPECT_THROW(verifier.convertBack("9181081508155", nullptr), std::runtime_error);
    // A parenthesis in a layout text must not upset the matching: the outcome is the usual
    // message, not an exception.
    defdaten.texte[0] = "(";
    EXPECT_THAT(verifier.convert("(181/815/08155@91", &defdaten), Gives("(181/815/08155@91", meldung));
}

TEST_F(Steuernummer, TheFederalOneBelongsToNoOffice) {
    expectIds("Bundessteuernummer",
              {{"9116001234566", 0}, {"9116001234560", 301}, {"91160012345660", 301}, {"9181081508155", 301}},
              &defdaten);
    // -1 is asked in place of an office number, and 012 at the sixth to eighth place arrives as
    // 12.
    EXPECT_THAT(defdaten.gefragt, testing::ElementsAre(91, -1, 12));
    expectIds("Bundessteuernummer", {{"anything", 0}});
}

TEST_F(Steuernummer, OfficesAndLandCodesComeFromTheDefinitionData) {
    expectIds("Bundesfinanzamtsnummer", {{"9181", 0}, {"9182", 202}, {"918", 201}, {"91810", 201}, {" 918", 201}},
              &defdaten);
    expectIds("Laenderkuerzel", {{"BY", 0}, {"XX", 801}}, &defdaten);
    // Without definition data even nonsense passes these two, whereas Steuernummer still checks
    // the form.
    expectIds("Bundesfinanzamtsnummer", {{"anything", 0}});
    expectIds("Laenderkuerzel", {{"XX", 0}});
}

} // namespace
} // namespace ombrelrules_45_0::test
