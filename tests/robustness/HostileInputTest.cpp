// AddressSanitizer does not see into the distribution's Xerces. After a change to the parser, run this under valgrind.

#include "config/BuildSettings.h"
#include "tests/robustness/Bait.h"
#include "tests/robustness/support/Examples.h"
#include "tests/robustness/support/LoadedPlugin.h"

#include <gmock/gmock.h>

#include <fstream>
#include <map>
#include <ranges>

namespace vexo::test {
namespace {

using namespace testing;

// Repetitions in the large cases: levels of nesting, pieces of markup or digits.
constexpr std::size_t huge = 100'000;

constexpr std::string_view malformed = "170105000";
constexpr std::string_view unsupportedResource = "170105002";
constexpr std::string_view unsupportedSchemaRefs = "170125078";
constexpr std::string_view noInstance = "170105001";
constexpr std::string_view wrongSum = "170105043";
// A case with this expects no finding at all and the result code ok.
constexpr std::string_view noError;

std::string sound() {
    return example("gmbh");
}

std::string with(std::string_view part, const std::string& replacement) {
    return replaced(sound(), part, replacement);
}

// The part is written back behind the addition, so it can serve as an anchor again, and additions
// can be chained through `filing`.
std::string before(std::string_view part, const std::string& addition, std::string filing = sound()) {
    return replaced(std::move(filing), part, addition + std::string(part));
}

std::string withHeader(const std::string& content, std::string filing = sound()) {
    return before("<Nutzdatenblock>", "<TransferHeader>" + content + "</TransferHeader>", std::move(filing));
}

// A definition and its use often belong together: the declarations go in front of the root
// element, and the header content, such as "&e;", is where they take effect.
std::string withDoctype(const std::string& definition, const std::string& headerContent = {}) {
    return before("<Umschlag", "<!DOCTYPE Umschlag " + definition + ">", withHeader(headerContent));
}

/// Without its namespace, the envelope has only the DTD to be validated against.
std::string withContentModel(const std::string& model) {
    const std::string filing = withDoctype("[<!ELEMENT a EMPTY><!ELEMENT b EMPTY><!ELEMENT Umschlag " + model + ">]");
    // The default declaration becomes one for a prefix that nothing uses, which leaves the
    // envelope's elements in no namespace.
    return replaced(filing, "<Umschlag xmlns=", "<Umschlag xmlns:unused=");
}

// XBRL allows these references only ahead of contexts, units and facts.
std::string withReference(const std::string& name, const std::string& href) {
    return before("<xbrli:context", "<link:" + name + " xlink:type='simple' xlink:href='" + href + "'/>");
}

// An arc leads from a locator with the given href to the footnote. The total gets the id "fact"
// and the footnote the id "note", so "#fact" makes an ordinary footnote and "#note" one that
// points at itself.
std::string withFootnote(const std::string& href,
                         const std::string& content = "<p xmlns='http://www.w3.org/1999/xhtml'/>") {
    const std::string link = "<link:footnoteLink xlink:type='extended' xlink:role='http://www.xbrl.org/2003/role/link'>"
                             "<link:loc xlink:type='locator' xlink:label='from' xlink:href='" +
                             href +
                             "'/>"
                             "<link:footnote id='note' xlink:type='resource' xlink:label='to' xml:lang='de'>" +
                             content +
                             "</link:footnote>"
                             "<link:footnoteArc xlink:type='arc' xlink:from='from' xlink:to='to' "
                             "xlink:arcrole='http://www.xbrl.org/2003/arcrole/fact-footnote'/></link:footnoteLink>";
    return before("</xbrli:xbrl>", link, with("<gaap:bs.ass ", "<gaap:bs.ass id='fact' "));
}

/// The first element of that name, with its content.
std::string element(const std::string& name, const std::string& filing = sound()) {
    const auto start = filing.find('<' + name);
    const std::string endTag = "</" + name + '>';
    // The search for the end tag begins at the start tag, so earlier end tags do not count. The
    // element must be there and must have an end tag of its own.
    return filing.substr(start, filing.find(endTag, start) + endTag.size() - start);
}

// The whole element is exchanged, so a test controls the accuracy attribute as well as the value,
// which may also be markup.
std::string withTotal(const std::string& value, const std::string& accuracy = "decimals='2'") {
    return with(element("gaap:bs.ass"),
                "<gaap:bs.ass contextRef='Stichtag' unitRef='EUR' " + accuracy + '>' + value + "</gaap:bs.ass>");
}

/// `huge` levels of one start tag, the outermost with the declarations too.
std::string nested(const std::string& startTag, const std::string& declarations, const std::string& core = {}) {
    // Splits the tag behind its name. "<a>" with "xmlns=''" gives "<a xmlns=''>" once, then "<a>"
    // 99,999 times, the core, and "</a>" 100,000 times. The declarations stand on the outermost
    // level alone, so inner levels have to inherit them.
    const std::size_t nameEnd = startTag.find_first_of(" >");
    return startTag.substr(0, nameEnd) + ' ' + declarations + startTag.substr(nameEnd) + repeated(startTag, huge - 1) +
           core + repeated("</" + startTag.substr(1, nameEnd - 1) + '>', huge);
}

/// `huge` pieces, the n-th made of n's decimal digits.
template <typename Piece>
std::string numbered(Piece piece) {
    std::string all;
    // The numbers run from 0 to 99,999, so no two are alike.
    for (std::size_t i = 0; i < huge; ++i)
        all += piece(std::to_string(i));
    return all;
}

/// A finding as a line of a listing: code, position, field and text, with long runs of one character shortened.
std::string listed(const host::Finding& finding) {
    constexpr std::size_t longRun = 1'000;
    std::string line = finding.code + '\t' + std::to_string(finding.line) + ':' + std::to_string(finding.column) +
                       '\t' + finding.field + '\t';
    const std::string_view text = finding.text;
    // Each pass handles one run of equal characters and goes on where it ended. 100,000 nines
    // become {9*100000}, while a run of 999 is written out.
    for (std::size_t start = 0, end; start < text.size(); start = end) {
        // The last run has no other character behind it; find_first_not_of then gives npos, which
        // min cuts down to the size.
        end = std::min(text.find_first_not_of(text[start], start), text.size());
        if (end - start >= longRun)
            line += '{' + std::string(1, text[start]) + '*' + std::to_string(end - start) + '}';
        else
            line += text.substr(start, end - start);
    }
    return line;
}

/// The listing of what each case gets, by the case's name.
std::multimap<std::string, std::string> findingsListed(const std::string& path) {
    // Each line holds the case's name, a tab and the finding as listed() writes it. A multimap
    // keeps equal keys in the order of insertion, so the findings of a case stay in the order of
    // the file.
    std::multimap<std::string, std::string> findings;
    // A relative path depends on the directory in which the tests are started.
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);)
        if (!line.starts_with('#'))
            findings.emplace(line.substr(0, line.find('\t')), line.substr(line.find('\t') + 1));
    // A file that cannot be opened yields no lines, so an empty listing counts as a failure to
    // read.
    if (findings.empty())
        throw std::runtime_error("Cannot read " + path);
    return findings;
}

class HostileInput : public Test {
protected:
    struct Case {
        std::string name;
        std::string filing;
        // Only the first finding's code is compared; later ones do not matter here.
        std::string_view firstError;
    };

    /// Each case also has to leave the bait alone, and the plug-in fit for a sound filing.
    void expectVerdicts(const std::vector<Case>& cases) const {
        for (const auto& [name, filing, firstError] : cases) {
            SCOPED_TRACE(name);
            const Outcome outcome = plugin.check(filing);
            const auto findings = outcome.findings();
            EXPECT_EQ(findings.empty() ? "" : findings.front().code, firstError)
                << outcome.resultDocument.substr(0, 999);
            // The result code has to agree with the findings: ok exactly where no error is
            // expected.
            EXPECT_EQ(outcome.code == ResultCode::ok, firstError == noError);
            // Asked after the check, so that an access while reading the filing is seen even if
            // the verdict is right.
            EXPECT_FALSE(bait.wasTaken());
            // The same plug-in has to accept a sound filing right afterwards, which shows that the
            // case left no state behind that spoils later checks.
            EXPECT_EQ(plugin.check(sound()).code, ResultCode::ok);
        }
    }

    // GoogleTest builds a new fixture for each test, so a bait taken in one test does not affect
    // the next.
    Bait bait;
    LoadedPlugin plugin;
};

// The counterpart to the other tests: if the bait did not react to an opened file, their checks
// that it was left alone would prove nothing.
TEST_F(HostileInput, TheBaitNoticesAReader) {
    const std::ifstream reader(bait.path());
    EXPECT_TRUE(bait.wasTaken());
}

TEST_F(HostileInput, EmptyOrTruncated) {
    const std::string filing = sound();
    std::vector<Case> cases;
    // Begins with the empty filing and cuts 997 bytes later each time. It stops short of the last
    // '>', since with that the document would be complete. If that stood at 2,999, the cuts would
    // be at 0, 997, 1,994 and 2,991.
    for (std::size_t size = 0; size < filing.rfind('>'); size += 997)
        cases.push_back({std::to_string(size) + " bytes", filing.substr(0, size), malformed});
    expectVerdicts(cases);
}

TEST_F(HostileInput, WronglyEncoded) {
    // The literals need care. "\xDF" is split from the "e" because a hexadecimal escape would take
    // that in as a further digit. {'\0'} makes a string of one null byte, and the last case gives
    // its length of 4, because a null would otherwise end the text. The bytes ED A0 80 would be
    // U+D800, a surrogate, which UTF-8 does not allow.
    expectVerdicts({
        {"Latin-1 as UTF-8",
         with("Kanzleiweg", "Stra\xDF"
                            "e"),
         malformed},
        {"half a surrogate pair", with("Kanzleiweg", "\xED\xA0\x80"), malformed},
        {"a null byte", with("Kanzleiweg", {'\0'}), malformed},
        {"a reference to a null", with("Kanzleiweg", "&#0;"), malformed},
        {"UTF-8 behind the mark of UTF-16", "\xFF\xFE" + sound(), malformed},
        {"an unknown encoding", with("UTF-8", "Keilschrift"), malformed},
        {"an unknown version of XML", with("version=\"1.0\"", "version='1.5'"), malformed},
        {"no text at all", repeated({"\x1F\x8B\0\xFF", 4}, 1000), malformed},
    });
}

TEST_F(HostileInput, Bombs) {
    // Each level refers ten times to the one below. e0 has 2 characters and e1 has 20, so e9 would
    // expand to 2,000,000,000 from a definition of a few hundred.
    std::string laughs = "<!ENTITY e0 'ha'>";
    for (int level = 1; level <= 9; ++level)
        laughs +=
            "<!ENTITY e" + std::to_string(level) + " '" + repeated("&e" + std::to_string(level - 1) + ';', 10) + "'>";
    // This entity is 200,000 characters long. Used 100,000 times, it would grow to 20,000,000,000
    // without any nesting.
    const std::string longText = repeated("ha", huge);
    std::string attributes;
    // The names differ because a repeated attribute would be an error in itself.
    for (std::size_t i = 0; i < huge; ++i)
        attributes += " a" + std::to_string(i) + "=''";
    std::string attributeLists;
    for (int i = 0; i < 999; ++i)
        attributeLists += "<!ATTLIST a b" + std::to_string(i) + " CDATA 'x'>";
    // In a mixed content model #PCDATA has to come first, and no name may occur twice.
    std::string names = "#PCDATA";
    for (std::size_t i = 0; i < huge; ++i)
        names += "|a" + std::to_string(i);

    // In the model with 40 times (a|b) behind an a, an automaton has to remember which of the
    // latest names were an a, so each further (a|b) doubles its states. The other cases grow by
    // sheer length or by repeated expansion.
    expectVerdicts({
        {"nested entities", withDoctype('[' + laughs + ']', "&e9;"), malformed},
        {"nested entities in a default", withDoctype('[' + laughs + "<!ATTLIST a b CDATA '&e9;'>]"), malformed},
        {"a long entity, often", withDoctype("[<!ENTITY e '" + longText + "'>]", repeated("&e;", huge)), malformed},
        {"a long default, often", withDoctype("[<!ATTLIST a b CDATA '" + longText + "'>]", repeated("<a/>", huge)),
         malformed},
        {"many declarations", withDoctype('[' + repeated("<!ENTITY e 'ha'>", huge) + ']'), malformed},
        {"many attribute lists of one element", withDoctype('[' + attributeLists + ']'), malformed},
        {"a long content model", withContentModel("(" + repeated("b,", huge) + "b)"), malformed},
        {"a content model of 2^40 states", withContentModel("((a|b)*,a" + repeated(",(a|b)", 40) + ')'), malformed},
        {"a mixed content model of many names", withContentModel('(' + names + ")*"), malformed},
        {"many attributes", withHeader("<a" + attributes + "/>"), malformed},
    });
}

TEST_F(HostileInput, ReferencesToTheOutside) {
    // The same file is named by its path and by a file URL, so both spellings have to be refused;
    // the third target is the listening socket.
    for (const std::string& target : {bait.path(), "file://" + bait.path(), bait.url()}) {
        SCOPED_TRACE(target);
        const std::string system = "SYSTEM '" + target + "'";
        // Most cases expect the reference to be reported. XInclude in the transfer header and a
        // hint for the instance namespace expect no error, so there the untouched bait is what
        // shows that the target was not fetched.
        expectVerdicts({
            {"DTD", withDoctype(system), unsupportedResource},
            {"entity", withDoctype("[<!ENTITY e " + system + ">]", "&e;"), unsupportedResource},
            {"parameter entity", withDoctype("[<!ENTITY % e " + system + ">%e;]"), unsupportedResource},
            {"schemaRef", withReference("schemaRef", target), unsupportedResource},
            {"linkbaseRef", withReference("linkbaseRef", target), unsupportedResource},
            {"locator", withFootnote(target + "#id"), "170105021"},
            {"XInclude", withHeader("<include xmlns='http://www.w3.org/2001/XInclude' href='" + target + "'/>"),
             noError},
            {"hint", before("xmlns:link", "xsi:schemaLocation='urn:x " + target + "' "), unsupportedResource},
            {"hint without a namespace", before("xmlns:link", "xsi:noNamespaceSchemaLocation='" + target + "' "),
             unsupportedResource},
            {"hint for a known namespace",
             before("xmlns:link", "xsi:schemaLocation='http://www.xbrl.org/2003/instance " + target + "' "), noError},
        });
    }
}

TEST_F(HostileInput, ReferencesOfTheWrongKind) {
    // Most of these references lead to something that exists but is of another kind, so finding
    // the id is not enough and the kind must be checked too. The ids "fact" and "note" come from
    // withFootnote(). "#element(/1/1)" points by position to the root's first child and gets the
    // same code as a locator to an outside target.
    expectVerdicts({
        {"a unit as context", with("contextRef=\"Stichtag\"", "contextRef='EUR'"), "170105033"},
        {"a context as unit", with("unitRef=\"EUR\"", "unitRef='Jahr'"), "170105034"},
        {"a fact as context", replaced(withFootnote("#fact"), "contextRef=\"Jahr\"", "contextRef='fact'"), "170105033"},
        {"a footnote as unit", replaced(withFootnote("#fact"), "unitRef=\"EUR\"", "unitRef='note'"), "170105034"},
        {"a footnote on a context", withFootnote("#Jahr"), "170105035"},
        {"a footnote on itself", withFootnote("#note"), "170105035"},
        {"a footnote on the envelope", withFootnote("#element(/1/1)"), "170105021"},
        {"a position as dimension", with("\"gaap:dim_taxTrans\"", "'gaap:bs.ass'"), "170315303"},
        {"the envelope's schema as taxonomy", withReference("schemaRef", "umschlag-v11.xsd"), unsupportedSchemaRefs},
    });
}

TEST_F(HostileInput, NothingInTheTransferHeaderStandsInForTheFiling) {
    const std::string faulty = example("faulty/gmbh-wrong-sum");
    const std::string instance = element("xbrli:xbrl");
    // Takes the place of the instance in the block: an element from the instance namespace that is
    // not an instance.
    const std::string mereUnit =
        "<unit xmlns='http://www.xbrl.org/2003/instance' id='u'><measure>pure</measure></unit>";
    // An empty period with a unit behind it breaks the schema of a context. The case that uses
    // this expects no error, as it stands only in the transfer header.
    const std::string unvalidated = replaced(instance, element("xbrli:period"), "<xbrli:period/><xbrli:unit/>");

    // The verdict has to follow the block alone. The first three cases put something sound into
    // the header and still expect the block's error; the last two put something unfit there and
    // expect none, because the block is sound.
    expectVerdicts({
        {"a sound instance, and none in the block", withHeader(instance, with(instance, mereUnit)),
         unsupportedSchemaRefs},
        {"a sound instance, and a faulty one", withHeader(instance, faulty), wrongSum},
        {"a sound block, and a faulty one", withHeader(element("Nutzdatenblock"), faulty), wrongSum},
        {"an invalid instance, and a sound one", withHeader(unvalidated), noError},
        {"an instance of another module", withHeader(element("xbrli:xbrl", example("bank"))), noError},
    });
}

TEST_F(HostileInput, AnInstanceCannotHideFromValidation) {
    // A unit has no attribute of this name, so validation against the schema rejects the instance
    // wherever it takes place.
    const std::string invalid = replaced(element("xbrli:xbrl"), "<xbrli:unit ", "<xbrli:unit colour='red' ");
    // xsi:type gives the root the type of the transfer header, below which an invalid instance
    // passes without complaint, as the test before this one shows.
    const std::string asHeader = "<a xmlns:xsi='http://www.w3.org/2001/XMLSchema-instance' xmlns:u='" +
                                 std::string(build::envelopeNamespace) + "' xsi:type='u:TransferHeader'>" + invalid +
                                 "</a>";
    const std::string asFootnote =
        "<footnote xmlns='http://www.xbrl.org/2003/linkbase' xmlns:xlink='http://www.w3.org/1999/xlink' "
        "xlink:type='resource' xlink:label='a' xml:lang='de'><p xmlns='http://www.w3.org/1999/xhtml'>" +
        invalid + "</p></footnote>";

    // Either the invalid attribute is found or the document counts as having no instance. In no
    // place may the instance be accepted unvalidated.
    expectVerdicts({
        {"in its place", with(element("xbrli:xbrl"), invalid), malformed},
        {"below a DTD's element", "<!DOCTYPE a [<!ELEMENT a ANY>]><a>" + invalid + "</a>", malformed},
        {"below the type of the transfer header", asHeader, noInstance},
        {"in a footnote that is the document", asFootnote, noInstance},
        {"in a footnote of another",
         withFootnote("#fact", "<p xmlns='http://www.w3.org/1999/xhtml'>" + invalid + "</p>"), noInstance},
    });
}

TEST_F(HostileInput, DeepNesting) {
    // Goes into the innermost level of the scenario, so that a familiar element lies below 99,999
    // unknown parents and the outermost.
    const std::string known = "<xbrli:measure>xbrli:pure</xbrli:measure>";
    // Declared on the outermost level only. A lookup that climbs from each level to the
    // declaration would take about 100,000 * 100,000 / 2 = 5,000,000,000 steps.
    const std::string prefix = "xmlns:p='urn:p'";
    const std::string typePrefixes =
        "xmlns:xsi='http://www.w3.org/2001/XMLSchema-instance' xmlns:xs='http://www.w3.org/2001/XMLSchema'";
    // Code that walks such a tree by recursion needs a stack frame for each of the 100,000 levels.
    // The expected code depends on the place: the transfer header takes unknown elements, while an
    // amount, a scenario and a footnote each have an error of their own.
    expectVerdicts({
        {"as the document", nested("<a>", "xmlns=''"), unsupportedSchemaRefs},
        {"in the transfer header", withHeader(nested("<a>", "xmlns=''")), noError},
        {"in an amount", withTotal(nested("<a>", "xmlns=''")), malformed},
        {"in a scenario", before("</xbrli:scenario>", nested("<a>", "xmlns='urn:x'", known)), "170105045"},
        {"in a footnote", withFootnote("#fact", nested("<div>", "xmlns='http://www.w3.org/1999/xhtml'")), "170125080"},
        {"with a second prefix on each level", withHeader(nested("<p:a xmlns:q='urn:q'>", prefix)), noError},
        {"with an attribute of the outermost prefix on each level", withHeader(nested("<a p:b=''>", prefix)), noError},
        {"with many children of the outermost prefix deep down",
         withHeader(nested("<a>", prefix, repeated("<p:b/>", huge))), noError},
        {"with a type of the outermost prefix on each level",
         withHeader(nested("<a xsi:type='xs:anyType'>", typePrefixes)), malformed},
        {"in a content model", withDoctype("[<!ELEMENT a " + repeated("(", huge) + 'b' + repeated(")", huge) + ">]"),
         malformed},
    });
}

TEST_F(HostileInput, ManyDifferentNames) {
    const std::string xhtml = "<p xmlns='http://www.w3.org/1999/xhtml'>";
    // elements("gaap:") runs from <gaap:e0/> to <gaap:e99999/>; with an empty prefix the names
    // belong to the namespace around them.
    const auto elements = [](const std::string& prefix) {
        return numbered([&](const std::string& n) { return '<' + prefix + 'e' + n + "/>"; });
    };
    const std::string namespaces = numbered([](const std::string& n) { return "<e xmlns='urn:" + n + "'/>"; });
    // Each element brings a prefix, a namespace and an attribute name of its own, such as <e
    // xmlns:p7='urn:7' p7:a7=''/>.
    const std::string attributes =
        numbered([](const std::string& n) { return "<e xmlns:p" + n + "='urn:" + n + "' p" + n + ":a" + n + "=''/>"; });
    const std::string plainAttributes = numbered([](const std::string& n) { return "<span a" + n + "=''/>"; });

    // No name comes twice, so a table of names grows with every element. In a footnote, unknown
    // names within XHTML and elements of foreign namespaces get different codes.
    expectVerdicts({
        {"elements as the document", "<a>" + elements("") + "</a>", unsupportedSchemaRefs},
        {"elements in the transfer header", withHeader(elements("")), noError},
        {"namespaces in the transfer header", withHeader(namespaces), noError},
        {"attributes in the transfer header", withHeader(attributes), noError},
        {"elements in the instance", before("<xbrli:unit", elements("gaap:")), malformed},
        {"namespaces in the instance", before("<xbrli:unit", namespaces), malformed},
        {"elements in a scenario", before("</xbrli:scenario>", elements("gaap:")), "170205114"},
        {"namespaces in a scenario", before("</xbrli:scenario>", namespaces), "170205114"},
        {"elements in a footnote", withFootnote("#fact", xhtml + elements("") + "</p>"), "170125080"},
        {"namespaces in a footnote", withFootnote("#fact", xhtml + namespaces + "</p>"), "170125079"},
        {"attributes in a footnote", withFootnote("#fact", xhtml + plainAttributes + "</p>"), "170125080"},
    });
}

TEST_F(HostileInput, LongNumbers) {
    const std::string digits = repeated("9", huge);
    // The lowest decimals and the highest precision are the ends of the signed 32-bit range. They
    // are still read as numbers, so the wrong total is what gets reported, whereas 100,000 digits
    // already fail as an attribute value.
    const std::vector<Case> cases = {
        {"whole", withTotal(digits), wrongSum},
        {"fraction", withTotal("0." + digits), wrongSum},
        {"decimals", withTotal("1", "decimals='" + digits + "'"), malformed},
        {"lowest decimals", withTotal("1", "decimals='-2147483648'"), wrongSum},
        {"highest precision", withTotal("1", "precision='2147483647'"), wrongSum},
        {"year", with("<xbrli:instant>2022", "<xbrli:instant>" + digits), "170125118"},
        {"ticket", with("Ticket>1", "Ticket>" + digits), "wertZuLang"},
        {"a million digits", withTotal(repeated("9", 1'000'000)), wrongSum},
    };
    expectVerdicts(cases);

    // A long number is worked out exactly, to the last digit of every text.
    const std::multimap<std::string, std::string> expected = findingsListed("tests/robustness/long-numbers.tsv");
    // Checks each filing a second time, now for all findings in their order. The case's name is
    // the key in the listing, so renaming a case calls for the same change there.
    for (const auto& [name, filing, firstError] : cases) {
        std::vector<std::string> lines;
        for (const host::Finding& finding : plugin.check(filing).findings())
            lines.push_back(listed(finding));
        const auto [first, last] = expected.equal_range(name);
        EXPECT_THAT(lines, ElementsAreArray(std::views::values(std::ranges::subrange(first, last)))) << name;
    }
}

TEST_F(HostileInput, AnAccuracyBeyond32BitsIsReportedAtItsFact) {
    const std::string filing = sound();
    const auto totalAt = filing.begin() + static_cast<std::ptrdiff_t>(filing.find(element("gaap:bs.ass")));
    // Ties the literal 111 below to the example: the newlines before the total, plus one, give its
    // line. If the example changes, the test stops here and not at a puzzling position.
    ASSERT_EQ(std::count(filing.begin(), totalAt, '\n') + 1, 111);

    // Twenty nines exceed even an unsigned 64-bit number, whose maximum is about 1.8 * 10^19.
    const std::string tooLong = repeated("9", 20);
    // 2147483648 and -2147483649 lie one step outside the signed 32-bit range, next to the values
    // that LongNumbers accepts. 4294967298 is 2^32 + 2, which would turn into a harmless 2 if the
    // upper bits were dropped.
    const std::string accuracies[] = {
        "decimals='" + tooLong + "'",
        "precision='" + tooLong + "'",
        "decimals='" + repeated("9", 100) + "'",
        "decimals='" + repeated("9", 1'000'000) + "'",
        "decimals='2147483648'",
        "decimals='-2147483649'",
        "precision='+4294967298'",
    };
    for (const std::string& accuracy : accuracies) {
        // Shortened, because one of the values has a million digits.
        SCOPED_TRACE(accuracy.substr(0, 30));
        const Outcome outcome = plugin.check(withTotal("302783.60", accuracy));
        const auto findings = outcome.findings();
        // Stops here if the number differs, since the lines below read the first finding. The
        // accuracy must be reported once, with no follow-up such as a wrong sum.
        ASSERT_EQ(findings.size(), 1u) << outcome.resultDocument.substr(0, 999);
        EXPECT_EQ(findings[0].code, malformed);
        EXPECT_EQ(findings[0].line, 111u);
        EXPECT_EQ(findings[0].text, "string representation overflows output binary result");
        const auto text = outcome.resultDocument.find("<Text>");
        // The text for people also has to begin with the line; 11 is the length of the expected
        // beginning.
        EXPECT_EQ(outcome.resultDocument.substr(text, 11), "<Text>[111,");
        EXPECT_NE(outcome.code, ResultCode::ok);
    }
}

} // namespace
} // namespace vexo::test
