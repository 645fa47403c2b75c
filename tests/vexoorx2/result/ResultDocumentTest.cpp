/*
 * Writes a collected result as an XML document and reads it back, mostly comparing the two ends of
 * that round trip. What is written depends on three things the tests vary: the entries in
 * `ergebnis`, the limits in the context's settings and the wishes in the request options. Errors
 * come before hints, and a success element takes their place when no error stands in the way.
 */
#include "tests/vexoorx2/support/HostedTest.h"
#include "vexo/DocumentNamespaces.h"
#include "vexo/SettingKeys.h"
#include "vexoorx2/result/ResultDocument.h"

namespace vexo::orx2 {
namespace {

using namespace testing;

class ResultDocument : public test::HostedTest {
protected:
    std::string write() const { return writeResultDocument(context, request.options, ergebnis); }

    std::string writeOnOneLine() const {
        auto document = write();
        // Removes the layout, but also any line break or tab inside a value, so compare only
        // values without them this way.
        std::erase_if(document, [](char c) { return c == '\r' || c == '\n' || c == '\t'; });
        return document;
    }
};

TEST_F(ResultDocument, ListsErrorsBeforeHintsAndLeavesEmptyItemsOut) {
    // Added first, yet written after the error. The empty ticket of the error appears as "-",
    // while the hint, whose ticket was never set, gets no such element.
    ergebnis.addHinweis({.semantischerIndex = {{"art", ""}}, .fachlicheId = "7"});
    ergebnis.addFehler("", 170205100, "Text");
    EXPECT_THAT(writeOnOneLine(),
                EndsWith("<VexoBearbeiteVorgang xmlns=\"" + resultDocumentNamespace() +
                         "\"><FehlerRegelpruefung><Nutzdatenticket>-</Nutzdatenticket>"
                         "<FachlicheFehlerId>170205100</FachlicheFehlerId><Text>Text</Text></FehlerRegelpruefung>"
                         "<Hinweis><SemantischerIndex name=\"art\"></SemantischerIndex>"
                         "<FachlicheHinweisId>7</FachlicheHinweisId></Hinweis></VexoBearbeiteVorgang>"));
}

TEST_F(ResultDocument, ReadsBackEveryItem) {
    // Markup characters, quotes and the blanks at both ends of the text must all survive, since
    // the entries are compared as a whole.
    const ErgebnisEintrag entry{
        "T", "f", "2", "3", "4", {{"a", "<1>"}, {"b\"", ""}}, "5", "P", "r", "6", " 'ä' & \"€\" "};
    ergebnis.addFehler(entry);
    ergebnis.addHinweis(entry);
    const auto read = readResultDocument(write());
    EXPECT_THAT(read.getFehler(), ElementsAre(entry));
    EXPECT_THAT(read.getHinweise(), ElementsAre(entry));
}

TEST_F(ResultDocument, StaysReadableWhateverATextQuotes) {
    const std::string replaced = "a\xEF\xBF\xBDz";
    // The replacement character U+FFFD in UTF-8. It stands in for characters XML does not allow
    // and for broken bytes, one per byte: the cut-off sequence F0 9F yields two. The z after an
    // escape also ends it, because a hex escape swallows every hex digit that follows.
    const std::pair<std::string, std::string> cases[] = {{"a\x01z", replaced},
                                                         {"a\xFFz", replaced},
                                                         {"a\xEF\xBF\xBFz", replaced},
                                                         {"a\xF0\x9Fz", "a\xEF\xBF\xBD\xEF\xBF\xBDz"},
                                                         {"a]]>z", "a]]>z"},
                                                         {"a&#;z", "a&#;z"},
                                                         {"a\xF0\x9F\x98\x80z", "a\xF0\x9F\x98\x80z"},
                                                         {"\t\xC3\xA4\x7F\r\n", "\t\xC3\xA4\x7F\r\n"},
                                                         {"a\xC1\x81z", "aAz"}};
    for (const auto& [text, written] : cases) {
        // Starts each case empty, so that entry 0 is the text just added.
        ergebnis = {};
        ergebnis.addFehler("1", 1, text);
        EXPECT_EQ(readResultDocument(write()).getFehler(0).text, written) << text;
    }
}

TEST_F(ResultDocument, KeepsItsDefaultLimitForANegativeOne) {
    for (int i = 0; i < 25; ++i)
        ergebnis.addHinweis({.text = "h"});
    // A negative limit is ignored in favour of the default, so 20 of the 25 hints are left.
    context.settings.set(settings::maxHints, "-1");
    EXPECT_EQ(readResultDocument(write()).getAnzahlHinweise(), 20);
}

TEST_F(ResultDocument, ClaimsSuccessOverUnwantedErrorsButNotOverThoseCutOff) {
    ergebnis.addFehler("1", 610001001, kontext);
    context.settings.set(settings::maxErrors, "0");
    // The limit of 0 cuts the error off, but the document still lets the reader know there was
    // one; otherwise the second write would claim success.
    ergebnis = readResultDocument(write());
    EXPECT_THAT(write(), Not(HasSubstr("Erfolg")));

    request.options.fehlerGewuenscht = false;
    EXPECT_THAT(write(), HasSubstr("<Erfolg/>"));
    EXPECT_FALSE(readResultDocument(write()).hasErrors());
}

TEST_F(ResultDocument, SuccessNamesTicketsOnlyWhenThereAreSeveral) {
    ergebnis.addTelenummer("T1", "a");
    // The first number of a ticket wins; a second one for "a" has no effect.
    ergebnis.addTelenummer("ignored", "a");
    ergebnis.addOrdnungsbegriff("O1", "a");
    EXPECT_THAT(write(), HasSubstr("<Erfolg/>"));

    request.options.erfolgsdatenGewuenscht2 = true;
    EXPECT_THAT(writeOnOneLine(),
                HasSubstr("<Erfolg><Telenummer>T1</Telenummer><Ordnungsbegriff>O1</Ordnungsbegriff></Erfolg>"));

    // An empty term produces no element, but it makes "b" a second ticket, and from then on each
    // element has to name its own.
    ergebnis.addOrdnungsbegriff("", "b");
    EXPECT_THAT(writeOnOneLine(), HasSubstr("<Erfolg><Telenummer nutzdatenticket=\"a\">T1</Telenummer>"
                                            "<Ordnungsbegriff nutzdatenticket=\"a\">O1</Ordnungsbegriff></Erfolg>"));
}

TEST_F(ResultDocument, DropsASemanticIndexWhoseNamesAndValuesDoNotLineUp) {
    const auto read =
        readResultDocument("<VexoBearbeiteVorgang><Hinweis><SemantischerIndex name='a'>1</SemantischerIndex>"
                           "<SemantischerIndex>2</SemantischerIndex></Hinweis></VexoBearbeiteVorgang>");
    // One name against two values leaves the pairing open, so even the pair a and 1 is given up.
    EXPECT_THAT(read.getHinweis(0).semantischerIndex, IsEmpty());
}

TEST_F(ResultDocument, RefusesMalformedXmlButNotTheEmptyText) {
    EXPECT_FALSE(readResultDocument("").hasErrors());
    EXPECT_THROW(readResultDocument("<VexoBearbeiteVorgang>"), XmlError);
    // Exactly one line: the malformed text is logged before the exception, the empty text yields
    // an empty result without any message.
    EXPECT_THAT(log.lines(), ElementsAre("4 Fehler beim Einlesen des Ergebnis-XML-Dokuments"));
}

} // namespace
} // namespace vexo::orx2
