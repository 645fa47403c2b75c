/*
 * Binds small XML fragments to objects and checks the order that compare and isEqual give them.
 * The tests are mostly tables of text pairs, and expectAscending tries a pair in both directions,
 * so a row only has to name the smaller side. The cases go from names, attributes, text and
 * children over layout whitespace to very deep nesting. The last test leaves comparison aside and
 * checks that registration in a taxonomy is refused without a builder.
 */
#include "tests/plugins/quorvel/common/reader/Core/Taxonomy/support/TestTaxonomy.h"

namespace tarmeko_7_43::test {
namespace {

using namespace testing;

struct Bound : XmlBasedObject {
    Bound(TestRun& run, std::string_view xml, Registration registration = Registration::none) {
        initialize(run.parse(xml), registration, run.context);
    }
};

using Pairs = std::initializer_list<std::pair<const char*, const char*>>;

/// The first of each pair is less than the second, and each equals itself.
void expectAscending(TestRun& run, Pairs ascending) {
    for (const auto& [less, greater] : ascending) {
        EXPECT_LT(Bound(run, less).compare(Bound(run, greater)), 0) << less;
        EXPECT_GT(Bound(run, greater).compare(Bound(run, less)), 0) << less;
        // Two objects are built from the same text, so equality has to come from their content and
        // not from their identity.
        EXPECT_TRUE(Bound(run, less).isEqual(Bound(run, less))) << less;
    }
}

TEST(XmlBasedObject, ComparesByStructure) {
    // Rows set one criterion against another. The language de puts z before a, so attributes
    // outrank text. In the row with c and d, the 1 in c decides although d points the other way,
    // so the first difference in document order counts. 1 and 1.0 differ, as values are compared
    // as text.
    const Pairs ascending = {
        {"<z/>", "<aa/>"},
        {"<a xmlns='urn:1'/>", "<a xmlns='urn:2'/>"},
        {"<a>z<b/></a>", "<a><b/><b/></a>"},
        {"<a xml:lang='de'>z</a>", "<a xml:lang='en'>a</a>"},
        {"<a>z</a>", "<a> a</a>"},
        {"<a x='1'/>", "<a y='1'/>"},
        {"<a x='1' y='1'/>", "<a x='1' y='2'/>"},
        {"<a x='1'/>", "<a x='1.0'/>"},
        {"<a><b/></a>", "<a><c/></a>"},
        {"<a><b><c>1</c></b><d>2</d></a>", "<a><b><c>2</c></b><d>1</d></a>"},
        {"<a><b/><b><c/></b></a>", "<a><b><c/></b><b/></a>"},
        {"<a><b><c/></b><d x='1'/></a>", "<a><b><c/></b><d x='2'/></a>"},
    };
    TestRun run;
    expectAscending(run, ascending);
}

TEST(XmlBasedObject, PrefixesAndTheOrderOfAttributesDoNotCount) {
    TestRun run;
    // Text and CDATA are joined to "tu", and the unused declaration of q does not count as an
    // attribute.
    EXPECT_TRUE(Bound(run, "<p:a xmlns:p='urn:1' xmlns:q='urn:2' x='1' y='2'>t<![CDATA[u]]></p:a>")
                    .isEqual(Bound(run, "<a xmlns='urn:1' y='2' x='1'>tu</a>")));
}

TEST(XmlBasedObject, WhitespaceBetweenChildElementsIsLayout) {
    const Pairs equal = {
        {"<a><b>1</b></a>", "<a>\n  <b>1</b>\n</a>"},
        {"<a><b/></a>", "<a> <b/></a>"},
        {"<a>\t<b/> </a>", "<a>\r\n<b/></a>"},
        {"<a><b><c x='1'/><c/></b></a>", "<a>\n\t<b>\n\t\t<c x='1'/>\n\t\t<c/>\n\t</b>\n</a>"},
    };
    TestRun run;
    for (const auto& [one, other] : equal) {
        EXPECT_EQ(Bound(run, one).compare(Bound(run, other)), 0) << one;
        EXPECT_TRUE(Bound(run, other).isEqual(Bound(run, one))) << one;
    }
    // The limits of the rule: whitespace counts in an element without child elements, and also
    // beside a child element once there is other text, here x.
    const Pairs ascending = {
        {"<a>\n  <b>1</b>\n</a>", "<a><b>2</b></a>"},
        {"<a> <b><c/></b></a>", "<a><b> <d/></b></a>"},
        {"<a><b>1</b></a>", "<a><b> 1</b></a>"},
        {"<a/>", "<a> </a>"},
        {"<a><b/>x</a>", "<a> <b/>x</a>"},
    };
    expectAscending(run, ascending);
}

TEST(XmlBasedObject, ComparesAnyDepth) {
    const auto nested = [](std::string_view innermost) {
        std::string open, close;
        // A comparison that called itself for each level could run out of stack here. The only
        // difference lies at the very bottom, so no level can be skipped.
        for (int depth = 0; depth < 100'000; ++depth) {
            open += "<a xmlns='urn:a'>"; // Spares the parser a search through all levels above.
            close += "</a>";
        }
        return logText(open, innermost, close);
    };
    TestRun run;
    EXPECT_LT(Bound(run, nested("1")).compare(Bound(run, nested("2"))), 0);
}

TEST(XmlBasedObject, OnlyTheBuilderOfATaxonomyRegistersInIt) {
    TestRun run;
    EXPECT_THAT([&] { Bound(run, "<a/>", Bound::Registration::taxonomy); },
                ThrowsMessage<std::runtime_error>(StrEq("Tried to modify taxonomy although not responsible")));
}

} // namespace
} // namespace tarmeko_7_43::test
