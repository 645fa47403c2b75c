/*
 * Tests the dimensional checks on instances: first the members named in contexts, then whether a
 * fact's context fits the hypercubes of its own primary item. One small taxonomy, made by
 * tables(), serves all tests; they differ in the arcs that tie P and Q to the hypercubes and in a
 * second link role. reported() then writes one context and the facts that use it. Expected codes
 * are compared as whole lists, so their number and order matter.
 */
#include "reader/XbrlValidation/Dimensions/DimensionalValidatingInstancePartHandler.h"
#include "tests/plugins/quorvel/common/reader/XbrlValidation/Instance/Case.h"

namespace tarmeko_7_43::test {
namespace {

using namespace arcroles;

using Pass = DimensionalValidatingInstancePartHandler;

const std::string invalidFact = "170315306";
const std::string open = "xbrldt:contextElement='scenario'";
const std::string closed = open + " xbrldt:closed='true'";

/// Hypercube H has dimension D with the members A and B. G has E, whose default is M, and the typed dimension T.
Draft tables(const std::string& hasHypercubes, const std::string& furtherLinks = {}) {
    // Each pair of letters is an arc from the first to the second. D therefore reaches A and
    // through it B, and E reaches M and through it C. T gets no domain, as its values are typed by
    // element X.
    return {.declarations = items("PQABCM") + hypercubes("GH") + dimensions("DE") + declare("X", "") +
                            dimensions("T", "xbrldt:typedDomainRef='#X'"),
            .links = link("definitionLink", hasHypercubes + arcs(hypercubeDimension, "HD GE GT") +
                                                arcs(dimensionDomain, "DA EM") + arcs(domainMember, "AB MC") +
                                                arcs(dimensionDefault, "EM")) +
                     furtherLinks};
}

/// A fact for each letter, in a context with this scenario.
std::string reported(std::string_view names, const std::string& scenario, const std::string& segment = {}) {
    // With no names it yields just the context, which is enough to test members. No unit is
    // written, so a case that needs one must take it from the common part.
    std::string content = xbrlContext({.segment = segment, .scenario = scenario});
    for (const char name : names)
        content += amount(name, "1");
    return content;
}

TEST(DimensionalInstanceChecks, TestTheMembersOfContexts) {
    TestInstance test(tables(arcs(all, "PH QG", open)));
    const std::string a = member('D', 'A');
    // Only repeats are reported: D appears three times and gives two findings. In "no dimensions"
    // the typed member in the segment is reported before the explicit one in the scenario, hence
    // 170315302 first.
    expectCases<Pass>(
        test, "",
        {
            {"sound", reported("", a + member('E', 'C') + typedMember('T', "1")), {}},
            {"default named", reported("", member('E', 'M')), {"170315300"}},
            {"thrice", reported("", a + member('E', 'C') + a, a), {"170315301", "170315301"}},
            {"typed for explicit", reported("", typedMember('D', "1")), {"170315302"}},
            {"explicit for typed", reported("", member('T', 'A')), {"170315303"}},
            {"no dimensions", reported("", member('P', 'A'), typedMember('Q', "1")), {"170315302", "170315303"}},
            {"undeclared member", reported("", member('D', 'Z')), {"170315304"}},
            {"wrong content",
             reported("", "<xbrldi:typedMember dimension='t:T'><X/></xbrldi:typedMember>"),
             {"170315305"}},
            {"no content", reported("", "<xbrldi:typedMember dimension='t:T'/>"), {"170315305"}},
        });
}

TEST(DimensionalInstanceChecks, TestEachFactAgainstItsOwnHypercubesOnly) {
    TestInstance test(tables(arcs(all, "PH QG", open)));
    // An open hypercube tolerates foreign dimensions, so one context with D and T suits both P and
    // Q. Without members both fail: D has no default for P, and for Q the default of E does not
    // make up for the missing T. A member in the segment does not count, because the hypercubes
    // look at the scenario.
    expectCases<Pass>(test, xbrlUnit(),
                      {
                          {"both inside", reported("PQ", member('D', 'B') + typedMember('T', "1")), {}},
                          {"both outside", reported("PQ", ""), {invalidFact, invalidFact}},
                          {"foreign member", reported("P", member('D', 'C')), {invalidFact}},
                          {"in the segment", reported("P", "", member('D', 'B')), {invalidFact}},
                          {"no primary item", reported("A", member('D', 'C')), {}},
                          {"context is a unit", amount('P', "1", "", "u"), {invalidFact}},
                      });
}

TEST(DimensionalInstanceChecks, AcceptAFactThatOneSetAccepts) {
    // In role urn:2 the hypercube G has T alone, so P can be valid by D in the first role or by T
    // in the second.
    const std::string other = arcs(all, "PG", open) + arcs(hypercubeDimension, "GT");
    TestInstance test(
        tables(arcs(all, "PH", open) + arcs(notAll, "QH", open), link("definitionLink", other, u"urn:2")));
    expectCases<Pass>(test, "",
                      {
                          {"first set", reported("P", member('D', 'A')), {}},
                          {"second set", reported("P", typedMember('T', "1")), {}},
                          {"neither", reported("P", ""), {invalidFact}},
                          {"excluded", reported("Q", member('D', 'A')), {invalidFact}},
                          {"not excluded", reported("Q", ""), {}},
                      });
}

TEST(DimensionalInstanceChecks, KeepAVerdictWhateverUnrelatedHypercubeFollows) {
    // This role gives H the dimension E but no domain for it, so it accepts neither fact. Both
    // must stay valid through the first role, whichever role is handled last.
    const std::string rejecting = arcs(all, "PH QH", open) + arcs(hypercubeDimension, "HE");
    TestInstance test(tables(arcs(all, "PH QG", open), link("definitionLink", rejecting, u"urn:2")));
    expectCases<Pass>(test, "", {{"valid in the first", reported("PQ", member('D', 'A') + typedMember('T', "1")), {}}});
}

TEST(DimensionalInstanceChecks, ReportAnOverfullContextOfAFilingOnceAFact) {
    Draft draft = tables(arcs(all, "PH", closed) + arcs(all, "QG", open));
    TestInstance test(draft);
    const std::string a = member('D', 'A');
    expectCases<Pass>(test, "", {{"no filing", reported("P", a + "<x/>"), {invalidFact}}});

    const std::string overfull = "170205114";
    // Must be set before the second instance is built from the draft. The same overfull context
    // then gives an extra finding ahead of the invalid fact.
    draft.asFiling = true;
    TestInstance filing(draft);
    // Two facts in one context give the pair of codes twice. Extra content in the segment is
    // accepted, since the closed attribute applies to the scenario.
    expectCases<Pass>(
        filing, "",
        {
            {"further content", reported("PP", a + "<x/>"), {overfull, invalidFact, overfull, invalidFact}},
            {"further dimension", reported("P", a + member('E', 'C')), {overfull, invalidFact}},
            {"only the scenario is closed", reported("P", a, "<x/>" + member('E', 'C')), {}},
        });
}

} // namespace
} // namespace tarmeko_7_43::test
