/*
 * Runs the plug-in over the example filings and over rewritten copies of them. The first tests go
 * through the command line layer, with paths relative to the working directory, and compare exit
 * status and output. The last one changes how a clean filing is spelled but not what it says, and
 * expects the loaded plug-in to find nothing. Its replacements look for exact pieces of text, so a
 * change to an example can break them.
 */
#include "host/cli/Commands.h"
#include "tests/robustness/support/Examples.h"
#include "tests/robustness/support/LoadedPlugin.h"
#include "util/text/Edit.h"

#include <gmock/gmock.h>

#include <sstream>

namespace vexo::host {
namespace {

using namespace testing;
using test::replaced;

class Examples : public Test {
protected:
    ExitStatus check(const std::vector<std::string>& files, Commands::Options options = {}) {
        // Clears the output of an earlier call, so that a test can check several files in a loop;
        // err keeps collecting.
        out.str("");
        return Commands(std::move(options), out, err).check(files);
    }

    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(Examples, TheCleanOnesGiveNothingButSuccess) {
    for (const std::string name : {"gmbh", "einzelunternehmen", "personengesellschaft", "ueberleitung", "bank"}) {
        EXPECT_EQ(check({"examples/" + name + ".xml"}, {.xml = true}), ExitStatus::noErrors) << name;
        // Nothing but white space may stand beside Erfolg, so a single hint would already fail the
        // match.
        EXPECT_THAT(out.str(), ContainsRegex("<VexoBearbeiteVorgang [^>]*>\\s*<Erfolg/>\\s*</VexoBearbeiteVorgang>"))
            << name;
    }
}

TEST_F(Examples, TheFaultyOnesGiveTheirOneError) {
    for (const auto& [name, code] : std::initializer_list<std::pair<std::string, std::string>>{
             {"unbalanced", "170205010"},
             {"wrong-sum", "170105043"},
             {"tax-number", "ungueltigeSteuernummer"},
             {"decimal-comma", "170105000"},
         }) {
        EXPECT_EQ(check({"examples/faulty/gmbh-" + name + ".xml"}), ExitStatus::errorsFound) << name;
        // The colon before "1 Fehler" rules out counts such as 11.
        EXPECT_THAT(out.str(), AllOf(HasSubstr(": Fehler " + code), HasSubstr(": 1 Fehler gefunden")));
    }
}

TEST_F(Examples, AFileThatCannotBeCheckedDoesNotStopTheOthers) {
    // A missing file and an empty one come first, and the sound one must still be reported without
    // resetting the status.
    EXPECT_EQ(check({"examples/missing.xml", "/dev/null", "examples/gmbh.xml"}), ExitStatus::notChecked);
    EXPECT_THAT(out.str(), HasSubstr("examples/gmbh.xml: keine Fehler gefunden"));
}

/// The same namespace under another prefix.
std::string renamed(const std::string& filing, const std::string& prefix, const std::string& other) {
    // Changes names inside values as well, such as the member gaap:bs.ass.fixAss, since they
    // depend on the same declaration. The declaration needs its own step, as its prefix is
    // followed by an equals sign and not a colon.
    return util::replaceAll(util::replaceAll(filing, prefix + ':', other + ':'), "xmlns:" + prefix + '=',
                            "xmlns:" + other + '=');
}

std::string withPrefixedEnvelope(std::string filing) {
    // An envelope element missing from this list would lose its namespace, because the default
    // declaration turns into one for the prefix u. The closing bracket in the pattern keeps
    // Nutzdaten from matching Nutzdatenblock.
    for (const std::string name : {"Umschlag", "Nutzdatenblock", "NutzdatenHeader", "NutzdatenTicket", "Empfaenger",
                                   "DatenLieferant", "stichtag", "Nutzdaten"})
        filing = util::replaceAll(util::replaceAll(filing, '<' + name + '>', "<u:" + name + '>'), "</" + name + '>',
                                  "</u:" + name + '>');
    // The start tags of Umschlag and Empfaenger carry attributes, so the loop does not match them.
    return replaced(replaced(filing, "<Umschlag xmlns=", "<u:Umschlag xmlns:u="), "<Empfaenger ", "<u:Empfaenger ");
}

/// The contexts and the unit behind the facts.
std::string withContextsLast(const std::string& filing) {
    // Cuts out the stretch from the first context to the comment before the facts and puts it back
    // in front of the closing tag. That comment is the marker, so the example must keep it.
    const auto first = filing.find("<xbrli:context ");
    const auto facts = filing.find("<!-- The report -->");
    return replaced(filing.substr(0, first) + filing.substr(facts), "</xbrli:xbrl>",
                    filing.substr(first, facts - first) + "</xbrli:xbrl>");
}

TEST(OtherSpellings, OfACleanFilingFindNothing) {
    const std::string gmbh = test::example("gmbh");
    const std::string partnership = test::example("personengesellschaft");
    const std::string total = R"(<gaap:bs.ass contextRef="Stichtag" unitRef="EUR" decimals="2">)";
    // Both members stop at the opening bracket of their end tag, so that they can be joined in
    // either order with the same text between them.
    const std::string assets =
        R"(<xbrldi:explicitMember dimension="gaap:dim_changes.nt.ass.gross">gaap:bs.ass.fixAss<)";
    const std::string taxValues = R"(<xbrldi:explicitMember dimension="gaap:dim_taxTrans">gaap:dim_taxBal<)";
    const std::string members = assets + "/xbrldi:explicitMember>\n            " + taxValues;
    // The edit starts at the last share, so those before it stay as they are. There 1 over 4
    // becomes 2 over 8, which is the same share.
    const auto lastShare = partnership.rfind("<gcd:genInfo.company.id.shareholder.ShareDivideKey>");

    const std::vector<std::pair<std::string, std::string>> cases{
        {"other prefixes",
         renamed(renamed(renamed(renamed(gmbh, "xbrli", "x"), "gaap", "g"), "gcd", "c"), "xbrldi", "d")},
        {"xbrli as the default namespace",
         util::replaceAll(util::replaceAll(gmbh, "xbrli:", ""), "xmlns:xbrli=", "xmlns=")},
        {"a prefixed envelope", withPrefixedEnvelope(gmbh)},
        {"a second prefix for the namespace of a typed member",
         util::replaceAll(replaced(partnership, "xmlns:gaap=",
                                   "xmlns:g2='http://www.xbrl.de/taxonomies/de-gaap-ci-2022-05-02' xmlns:gaap="),
                          "<gaap:dim_partnerKey.domain>G2</gaap:dim_partnerKey.domain>",
                          "<g2:dim_partnerKey.domain>G2</g2:dim_partnerKey.domain>")},
        {"contexts and unit behind the facts", withContextsLast(gmbh)},
        {"Windows line ends and a byte order mark", "\xEF\xBB\xBF" + util::replaceAll(gmbh, "\n", "\r\n")},
        {"white space around values, references and names",
         replaced(replaced(replaced(replaced(replaced(gmbh, ">302783.60<", ">\n 302783.60 <"),
                                             "contextRef=\"Stichtag\"", "contextRef=\" Stichtag \""),
                                    assets, replaced(assets, ">gaap:", ">\n gaap:")),
                           ">iso4217:EUR<", "> iso4217:EUR <"),
                  ">2022-12-31</xbrli:instant>", ">\n2022-12-31 </xbrli:instant>")},
        {"character references, CDATA and a comment in values",
         replaced(replaced(replaced(gmbh, "Sägewerkstraße", "S&#228;gewerkstra&#xDF;e"), ">Holzwerk Muster GmbH<",
                           "><![CDATA[Holzwerk Muster GmbH]]><"),
                  ">302783.60<", ">302783<!-- Cent: -->.60<")},
        {"unlimited decimals", replaced(gmbh, total, replaced(total, "\"2\"", "\"INF\""))},
        {"the members of a context in the other order",
         replaced(gmbh, members, taxValues + "/xbrldi:explicitMember>\n            " + assets)},
        {"a share of 2/8 for one of 1/4",
         partnership.substr(0, lastShare) +
             replaced(replaced(partnership.substr(lastShare), "\"INF\">1<", "\"INF\">2<"), "\"INF\">4<", "\"INF\">8<")},
        {"an empty part of the header, and no data supplier",
         replaced(replaced(gmbh, "<Nutzdatenblock>", "<TransferHeader/><Nutzdatenblock>"),
                  "<DatenLieferant>Steuerkanzlei Muster;Kanzleiweg;1;;;12345;Musterstadt</DatenLieferant>", "")},
    };
    const test::LoadedPlugin plugin;
    for (const auto& [name, filing] : cases) {
        // A copy equal to its original would pass without testing anything, which is what
        // replacements without effect would yield.
        EXPECT_THAT(filing, AllOf(Ne(gmbh), Ne(partnership))) << name;
        const test::Outcome outcome = plugin.check(filing);
        EXPECT_EQ(outcome.code, ResultCode::ok) << name << '\n' << outcome.resultDocument.substr(0, 999);
    }
}

} // namespace
} // namespace vexo::host
