/*
 * Tests which markup a footnote may contain and where errors in it are reported. The helpers wrap
 * each content in a footnote of one extended link and add that to an otherwise normal filing. The
 * codes separate the stages: 170105000 for content that is not well formed or not valid, and codes
 * from 170125079 to 170125082 for structure, elements, attributes and values that are refused.
 */
#include "tests/plugins/quorvel/common/reader/XbrlValidation/Filing/Cases.h"

#include <gtest/gtest.h>

namespace tarmeko_7_43::test {
namespace {

/// The prefix "h" is declared on the footnote itself, and its start tag holds a ">".
FilingBuilder footnotes(const std::vector<std::string>& contents) {
    // One link holds all the footnotes, so that a case can show whether an error in one affects
    // the next.
    std::string link = "<link:footnoteLink xlink:type='extended' xlink:role='http://www.xbrl.org/2003/role/link'>";
    for (const std::string& content : contents)
        link += "<link:footnote xlink:type='resource' xlink:label='note' xlink:title='a > b' xml:lang='de' "
                "xmlns:h='http://www.w3.org/1999/xhtml'>" +
                content + "</link:footnote>";
    return FilingBuilder().addXml(link + "</link:footnoteLink>");
}

FilingBuilder footnote(std::string content) {
    return footnotes({std::move(content)});
}

TEST(FootnoteCheck, AllowsOnlyPlainXhtml) {
    // Empty style declarations and spaces are tolerated, and a refused style is quoted without its
    // spaces. The last case has six footnotes and four findings: the blank one, the one with two
    // roots, the one with align='up' and the plain text. The id 'a' may occur in two footnotes,
    // because each is judged as a document of its own.
    expectFindings(
        {"vyt_kein_xhtml"},
        {
            {"empty", footnote("")},
            {"document",
             footnote("\n<html xmlns='http://www.w3.org/1999/xhtml' xml:lang='de'><head><title/></head><body><!-- -->"
                      "<p align='left'>Größe &lt; &amp; <![CDATA[<a>]]>]]&gt;<br clear='none'/></p></body></html>\n")},
            {"styles", footnote("<h:b style='font-weight: bold;; text-align:left;'>x</h:b>")},
            {"plain text", footnote("x"), {"170125079"}},
            {"text after the element", footnote("<h:p/>x"), {"170125079"}},
            {"instruction", footnote("<h:p><?do it?></h:p>"), {"170125079"}},
            {"foreign element", footnote("<h:p><script xmlns='urn:x'/></h:p>"), {"170125079"}},
            {"element", footnote("<h:p><h:b>x</h:b><h:a/><h:img/></h:p>"), {"170125080 }a'"}},
            {"attribute", footnote("<h:p onclick='x'/>"), {"170125081 'onclick'"}},
            {"style", footnote("<h:p style='text-align:left; color: red'/>"), {"170125082 'color:red'"}},
            {"clear", footnote("<h:br clear='left'/>"), {"170125082 'left'"}},
            {"invalid", footnote("<h:ul><h:p/></h:ul>"), {"170105000"}},
            {"fatal errors end only their footnote",
             footnotes({" ", "<h:p/><h:p/>", "<h:p id='a'/>", "<h:p id='a'/>", "<h:p align='up'/>", "x"}),
             {"170105000", "170105000", "170105000 'up'", "170125079"}},
        });
}

TEST(FootnoteCheck, ReportsASchemaErrorAtItsPlaceInTheInstance) {
    const FilingBuilder filing = footnote("<h:ul>\n<h:li/>\n<h:li/>\n<h:li>\n<h:b/><h:p align='up'/></h:li></h:ul>");
    const FilingOutcome outcome = readFiling(filing);
    ASSERT_EQ(outcome.codes(), std::vector<std::string>{"170105000"});
    // The place is counted in the whole instance, not within the footnote. The content begins on
    // the line of the link, so three lines further is the third h:li, and the column is 7, just
    // behind its six characters.
    EXPECT_EQ(outcome.findings[0].line, filing.lineOf("link:footnoteLink") + 3);
    EXPECT_EQ(outcome.findings[0].column, std::string_view("<h:li>").size() + 1);
}

TEST(FootnoteCheck, SurvivesDeepNesting) {
    std::string opening;
    std::string closing;
    // Each level declares the namespace anew, so elements and namespace scopes both nest 30,000
    // deep. A reader that recursed for every level could run out of stack here.
    for (int depth = 0; depth < 30'000; ++depth) {
        opening += "<b xmlns='http://www.w3.org/1999/xhtml'>";
        closing += "</b>";
    }
    EXPECT_EQ(readFiling(footnote(opening + closing)).result, RunResult::clean);
}

} // namespace
} // namespace tarmeko_7_43::test
