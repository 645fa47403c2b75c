/*
 * Tests the checks of plain XBRL 2.1 on instances: sums, essence aliases and required elements,
 * the attributes of facts, contexts, units and footnotes. A fixture holds one taxonomy whose
 * one-letter elements each serve a purpose, and its expect() puts a standard context and unit
 * before the content of each case. The codes are compared as complete lists, so a case also proves
 * that nothing else is reported and in which order findings come. The first sum test looks
 * further, at the message, its detail and the log.
 */
#include "reader/XbrlValidation/Xbrl21/XbrlValidatingInstancePartHandler.h"
#include "tests/plugins/quorvel/common/reader/XbrlValidation/Instance/Case.h"

namespace tarmeko_7_43::test {
namespace {

using namespace testing;

using Pass = XbrlValidatingInstancePartHandler;

// Needed for items whose type or period differs from what items() declares; the type is given
// without its "ItemType" ending.
std::string itemOf(std::string_view name, std::string_view type, std::string_view periodType = "instant") {
    return declare(name, logText("type='xbrli:", type, "ItemType' substitutionGroup='xbrli:item' xbrli:periodType='",
                                 periodType, "'"));
}

/// S = A + B - C. E is the essence of A, and R requires Q.
struct XbrlInstanceChecks : Test, TestInstance {
    // T may contain itself as well as S, A and B, which allows sums in nested tuples. P, H and F
    // exist for the unit and accuracy rules of their types, and W is the one item declared with a
    // duration.
    XbrlInstanceChecks()
        : TestInstance({.declarations = items("SABCERQ") + tuples("T", "SABT") + itemOf("P", "pure") +
                                        itemOf("H", "shares") + itemOf("F", "fraction") +
                                        itemOf("W", "string", "duration"),
                        .links = link("calculationLink", arcs(arcroles::summationItem, "SA SB", "weight='1'") +
                                                             arcs(arcroles::summationItem, "SC", "weight='-1'")) +
                                 link("definitionLink",
                                      arcs(arcroles::essenceAlias, "EA") + arcs(arcroles::requiresElement, "RQ"))}) {}

    // Cases can therefore refer to context 'c' and unit 'u' without declaring them, but have to
    // use other ids for their own.
    void expect(std::initializer_list<Case> cases) { expectCases<Pass>(*this, xbrlContext() + xbrlUnit(), cases); }
};

TEST_F(XbrlInstanceChecks, ReportAWrongSumAcrossEqualContexts) {
    // The two contexts differ in id alone, so A must count towards S although it refers to "same".
    // B and C are absent and add nothing, which leaves 10.25 against 10.5.
    EXPECT_THAT(validate<Pass>(xbrlContext() + xbrlContext({.id = "same"}) + xbrlUnit() + amount('S', "10.5") +
                               amount('A', "10.25", "decimals='INF'", "same")),
                ElementsAre("170105043"));
    // The message pads both numbers to the same count of decimals, 10.50 and 10.25, while the log
    // line below keeps 10.5.
    EXPECT_THAT(run.sink.texts(),
                ElementsAre(EndsWith("(angegebener Summenwert: 10.50, berechneter Summenwert: 10.25).")));
    EXPECT_EQ(run.sink.findings.at(0).detail, "5.2.5.2");
    EXPECT_THAT(run.logger.lines,
                Contains("SUM: Ergebnis der Summenpruefung: expectedSum = 10.5, calculatedSum = 10.25"));
}

/// S = A + B with S and A in context x and B in context y, whose segment or scenario hold the given contents.
std::string splitSum(const ContextDraft& x, const ContextDraft& y) {
    // If the contexts count as equal, 4 + 6 gives 10 and nothing is reported. If not, B drops out
    // and 4 stands against 10, so a finding shows that the contexts were told apart. C is left out
    // and does not matter.
    return xbrlContext(x) + xbrlContext(y) + amount('S', "10", "decimals='INF'", x.id) +
           amount('A', "4", "decimals='INF'", x.id) + amount('B', "6", "decimals='INF'", y.id);
}

std::string inScenarios(std::string_view x, std::string_view y) {
    return splitSum({.id = "x", .scenario = std::string(x)}, {.id = "y", .scenario = std::string(y)});
}

std::string inSegments(std::string_view x, std::string_view y) {
    return splitSum({.id = "x", .segment = std::string(x)}, {.id = "y", .segment = std::string(y)});
}

TEST_F(XbrlInstanceChecks, TestSums) {
    const std::string wrong = "170105043";
    const std::string unreadable = "170105081";
    const std::string two = "precision='2'";
    const std::string one = amount('A', "1");
    // Far from the 1 of the summand, so a case with this total and no finding proves that the sum
    // was not tested at all, for instance because a fact is duplicated, the summand is nil or its
    // period differs.
    const std::string nine = amount('S', "9");
    // Summands count with their weights, 1 + 4 - 3 = 2, and rounding follows the stated precision:
    // 4.4 + 5.7 = 10.1 becomes 10 at two digits, and 1234 becomes 1200. A half goes away from
    // zero, so -12.5 becomes -13. A total takes summands from its own level and from tuples below,
    // never from outside: S = 2 in a tuple counts its own A and the nested one, but not the A
    // before the tuple. An unreadable summand leaves the total wrong, whereas an unreadable total
    // is not tested.
    expect({
        {"weights", amount('S', "2") + one + amount('B', "4") + amount('C', "3"), {}},
        {"sum rounded", amount('S', "10", two) + amount('A', "4.4") + amount('B', "5.7"), {}},
        {"total rounded", amount('S', "1234", two) + amount('A', "1200"), {}},
        {"summand rounded away from zero", amount('S', "-13") + amount('A', "-12.5", two), {}},
        {"one cent off", amount('S', "1.01", "decimals='2'") + one, {wrong}},
        {"only nil summands", nine + nil('A'), {}},
        {"nil total", nil('S') + one, {}},
        {"total twice", nine + nine + one, {}},
        {"summand twice", nine + one + one + amount('B', "1"), {}},
        {"other period",
         nine + xbrlContext({.id = "d", .period = instant("2019-12-31")}) + amount('A', "1", two, "d"),
         {}},
        {"scenarios laid out differently", inScenarios("<t:Z>1</t:Z>", "\n\t  <t:Z>1</t:Z>\n  "), {}},
        {"segments laid out differently", inSegments("<t:Z><t:Y/></t:Z>", " <t:Z>\n<t:Y/></t:Z>\r\n"), {}},
        {"scenarios that differ inside", inScenarios("<t:Z>1</t:Z>", "\n  <t:Z>2</t:Z>\n"), {wrong}},
        {"scenarios that differ in a value's whitespace", inScenarios("<t:Z>1</t:Z>", "<t:Z> 1</t:Z>"), {wrong}},
        {"top level takes tuples", amount('S', "3") + one + tuple('T', one) + tuple('T', one), {}},
        {"a tuple takes its own",
         one + tuple('T', amount('S', "2") + one + tuple('T', one)) + tuple('T', one + nine),
         {wrong}},
        {"unreadable summand", nine + amount('A', ".5"), {unreadable, wrong}},
        {"both unreadable", amount('S', "1e3") + amount('A', ".5"), {unreadable, unreadable}},
        {"context is a unit",
         amount('S', "9", two, "u") + amount('A', "1", two, "u"),
         {wrong, "170105033", "170105033"}},
    });
}

TEST_F(XbrlInstanceChecks, TestDefinitions) {
    const std::string whole = "decimals='0'";
    // E = 100.4 agrees with A = 100 when both state decimals='0', since both round to 100, but not
    // when E alone states it. Aliases are compared on the same level: an A inside a tuple is
    // ignored even if it differs, and must not hide the one after it. A requirement is looser, as
    // a nil Q anywhere, even in a tuple, meets it.
    expect({
        {"alias at one precision", amount('E', "100.4", whole) + amount('A', "100", whole), {}},
        {"exact alias", amount('E', "100.4", whole) + amount('A', "100"), {"170105069"}},
        {"alias in a tuple", amount('E', "1") + tuple('T', amount('A', "2")), {}},
        {"alias behind one in a tuple",
         amount('E', "1") + tuple('T', amount('A', "1")) + amount('A', "2"),
         {"170105069"}},
        {"nil alias", amount('E', "1") + nil('A'), {}},
        {"unreadable alias", amount('E', "1") + amount('A', ".5"), {"170105081"}},
        {"alias in dollars",
         amount('E', "1") + xbrlUnit("d", "iso4217:USD") + fact('A', "contextRef='c' unitRef='d' decimals='0'", "1"),
         {"170105058"}},
        {"required is missing", amount('R', "1"), {"170105063"}},
        {"required in a tuple", amount('R', "1") + tuple('T', nil('Q')), {}},
    });
}

TEST_F(XbrlInstanceChecks, TestFacts) {
    // Declares a second unit "v" next to the standard one, so the fact is judged by these measures
    // alone.
    const auto inUnit = [](char name, std::string_view measures) {
        return xbrlUnit("v", measures) + fact(name, "contextRef='c' unitRef='v' decimals='0'", "1");
    };
    const std::string forever = xbrlContext({.id = "f", .period = "<xbrli:forever/>"});
    // In "forever" W is fine and the single finding belongs to A, which needs an instant. Only the
    // literal 'true' makes a fact nil here: with xsi:nil='1' the missing accuracy is reported as
    // for an ordinary amount. A nil fact may not hold even a blank. A fraction needs no accuracy,
    // whereas a text must not have one.
    expect({
        {"duration at an instant", fact('W', "contextRef='c'"), {"170105005"}},
        {"forever", forever + fact('W', "contextRef='f'") + amount('A', "1", "decimals='0'", "f"), {"170105005"}},
        {"tuple attributes", fact('T', "xlink:type='simple' xsi:nil='true'"), {"170105009"}},
        {"unit is a context", tuple('T', fact('A', "contextRef='c' unitRef='c' decimals='0'", "1")), {"170105034"}},
        {"money in a ratio", inUnit('A', "iso4217:EUR / xbrli:shares"), {"170105049"}},
        {"no currency", inUnit('A', "t:eur"), {"170105050", "170105051"}},
        {"pure anywhere", inUnit('P', "t:pure"), {}},
        {"not pure", inUnit('P', "xbrli:shares"), {"170105053"}},
        {"no shares", inUnit('H', "t:x"), {"170105055", "170105056"}},
        {"no accuracy", amount('A', "1", ""), {"170105059"}},
        {"both accuracies", amount('A', "1", "decimals='0' precision='1'"), {"170105060"}},
        {"nil with accuracy", amount('A', "", "xsi:nil='true' decimals='0' precision='1'"), {"170105061"}},
        {"1 is not nil", amount('A', "", "xsi:nil='1'"), {"170105059"}},
        {"text with accuracy", forever + fact('W', "contextRef='f' decimals='0'"), {"170105062"}},
        {"fraction",
         amount('F', "<xbrli:numerator>1</xbrli:numerator><xbrli:denominator>3</xbrli:denominator>", ""),
         {}},
        {"nil with a blank", amount('A', " ", "xsi:nil='true'"), {"170105074"}},
    });
}

TEST_F(XbrlInstanceChecks, TestContextsAndUnits) {
    const auto from = [](std::string_view start, std::string_view end) {
        return xbrlContext({.id = "d", .period = duration(start, end)});
    };
    // One foreign element hides an xbrli element inside, and a tuple of the taxonomy stands beside
    // it. Both are forbidden, each under its own code, and the codes differ between segment and
    // scenario.
    const std::string misplaced = "<x><xbrli:pure/></x><t:T/>";
    // An end given as a date means the end of that day, so the same date twice lasts one day. With
    // times the same value twice lasts no time and is refused. In the last case t:a and t:b stand
    // both above and below the line, which gives one finding for each.
    expect({
        {"one day", from("2020-01-01", "2020-01-01"), {}},
        {"one day in UTC", from("2020-01-01Z", "2020-01-01Z"), {}},
        {"no time at all", from("2020-01-01T12:00:00", "2020-01-01T12:00:00"), {"170105048"}},
        {"backwards", from("2020-01-02", "2020-01-01"), {"170105048"}},
        {"segment", xbrlContext({.id = "d", .segment = misplaced}), {"170105044", "170105046"}},
        {"scenario", xbrlContext({.id = "d", .scenario = misplaced}), {"170105045", "170105047"}},
        {"reducible", xbrlUnit("v", "t:a t:b t:c / t:b t:a"), {"170105057", "170105057"}},
    });
}

TEST_F(XbrlInstanceChecks, TestFootnotes) {
    const auto arc = [](std::string_view from, std::string_view to) {
        // The locators lead to fact A, to the standard context and to an id that exists nowhere,
        // so a case picks its target by label alone.
        return footnoteLink(loc("a", "") + loc("c", "") + loc("nowhere", "") + footnote("N") +
                            logText("<link:footnoteArc xlink:from='", from, "' xlink:to='", to, "'/>")) +
               amount('A', "1", "id='a' decimals='0'");
    };
    // Unknown labels are reported at both ends. The locator "nowhere" dangles until a further
    // instance brings a fact with that id; it then resolves, and the finding changes from
    // 170105021 to 170105037, because the fact belongs to another instance.
    expect({
        {"sound", arc("a", "N"), {}},
        {"unknown labels", arc("x", "y"), {"170105039", "170105038"}},
        {"dangling locator", arc("nowhere", "N"), {"170105021"}},
        {"from a context to a fact", arc("c", "a"), {"170105035", "170105036"}},
        {"from another instance", arc("nowhere", "N") + instance(fact('A', "id='nowhere'")), {"170105037"}},
        {"no language", footnoteLink(footnote("N", "")), {"170105040"}},
    });
}

} // namespace
} // namespace tarmeko_7_43::test
