/*
 * Checks that findings reported through report or a ResultHandler arrive with the right code,
 * field, position, key and German text. The fixture is itself the receiver: it hands itself to the
 * ProcessingContext as PruefErgebnis, and addFehler turns what arrives into two strings that the
 * tests compare. The subjects stand at different lines of one made-up document, so the line in a
 * result tells which operand gave the position. Two further tests count the handlers that a
 * ResultHandler holds for its versions and ask for one that it does not hold.
 */
#include "reader/Core/Context/ProcessingContext.h"
#include "reader/Core/Findings/ResultHandler.h"
#include "reader/Core/Text/TarmekoException.h"
#include "reader/Core/Xml/VytNodeUserData.h"
#include "reader/Core/Xml/XsdValues.h"
#include "xerces/XercesGuard.h"

#include <gmock/gmock.h>
#include <xercesc/dom/DOMImplementation.hpp>
#include <xercesc/util/RuntimeException.hpp>

namespace tarmeko_7_43 {

// The catalogue only declares the model, so these stand in for it.
class XmlBasedObject {
public:
    // The fields stay public and there is no constructor, so that the derived types are aggregates
    // and the fixture can fill them with nested braces. Fields left out there are empty or null,
    // as in Network{}.
    const DOMElement* getElement() const { return element; }
    std::u16string getName() const { return name.getLocalName(); }
    std::u16string_view getNameText() const { return id; }
    const QualifiedName& getQName() const { return name; }

    const DOMElement* element;
    QualifiedName name;
    std::u16string id;
};
class Arc : public XmlBasedObject {};
class Concept : public XmlBasedObject {};
class Context : public XmlBasedObject {};
class Fact : public XmlBasedObject {};
class Network : public XmlBasedObject {};

namespace {

using testing::HasSubstr;
using testing::StrEq;
using testing::ThrowsMessage;

// A check cannot mix up its operands, leave one out, or get round the version of a finding.
static_assert(std::invocable<FehlerVytStichtagMehrfach, Fact, Context, const char*, ProcessingContext&>);
// Swapped operands and a missing one must fail to compile. Asking std::invocable turns that into a
// condition that can be tested, where a real call would just break the build.
static_assert(!std::invocable<FehlerVytStichtagMehrfach, Context, Fact, const char*, ProcessingContext&>);
static_assert(!std::invocable<FehlerVytStichtagMehrfach, Fact, const char*, ProcessingContext&>);
// True if report can be named with this error type alone. The expression depends on the template
// parameter, so a constraint that is not met gives false here and no compile error.
template <class Error>
constexpr bool needsNoHandler = requires {
    report<Error>;
};
// The first finding can be reported directly, while the second is refused without a handler. Both
// halves are needed, as the negative one alone would also hold if report accepted no type at all.
static_assert(needsNoHandler<FehlerVytDuplikat> && !needsNoHandler<FehlerVytUeberleitungAlleSummenNull>);

// The order of the members matters: Xerces has to be up before the document is created, and the
// document has to exist before elementAt can build the subjects below.
class Findings : public testing::Test, private PruefErgebnis {
protected:
    // The document is released in the body, which runs before the members are destroyed, so Xerces
    // is still up at that moment.
    ~Findings() override { m_document->release(); }

    // The position travels as user data of the element: file dir/a.xml, the given line and column
    // 9. A result with 1:9 thus comes from fact, 2:9 from item, 3:9 from year, 4:9 from arc and
    // 7:9 from an element made within a test.
    const DOMElement& elementAt(std::uint64_t line, const char16_t* name = u"p:e") {
        return createElementAt(*m_document, u"urn:p", name, VytNodeUserData(u"dir/a.xml", line, 9));
    }

    std::string place; ///< Of the last finding: code, field, document, line, column and key.
    std::string text;

private:
    // Each call overwrites both strings, so a test has to look at them before it reports again.
    // The two unnamed numbers are not checked.
    void addFehler(const std::string& code, const std::string& field, std::uint32_t, std::uint32_t,
                   const std::string& message, const std::string& document, std::uint64_t line, std::uint64_t column,
                   const std::string& key) override {
        // A finding without a position has an empty document and zeros, which reads as ':0:0'
        // after the blank. An empty key leaves a blank at the end.
        place = logText(code, " (", field, ") ", document, ":", line, ":", column, " ", key);
        text = message;
    }

    vexo::XercesGuard m_xerces;
    DOMDocument* m_document = xercesc::DOMImplementation::getImplementation()->createDocument();

protected:
    ProcessingContext context{nullptr, *this};
    const QualifiedName position{u"urn:g", u"bs.ass"};
    const Fact fact{{&elementAt(1), {u"urn:g", u"Umsatz"}}};
    const Concept item{{&elementAt(2), position}};
    // The name stays empty and the id is set, so D-2022 in a result can only come from the id.
    const Context year{{&elementAt(3), {}, u"D-2022"}};
    const Arc arc{{&elementAt(4), {u"", u"link:calculationArc"}}};
};

TEST_F(Findings, StandAtTheirSubjectAndCarryItsName) {
    // The comma, the blank and the é in the value must reach the text unchanged, even though the
    // value is no valid number.
    report<FehlerVytMonetaryNachkommastellen>(fact, "1,5 é!", "vyt_key", context);
    EXPECT_EQ(place, "170135083 (Umsatz) dir/a.xml:1:9 vyt_key");
    EXPECT_EQ(text,
              "Für das Item 'Umsatz', das vom Typ 'monetaryItemType' oder einem davon abgeleiteten Typ ist, wurde "
              "der Wert '1,5 é!' berichtet, welcher nicht exakt zwei Nachkommastellen hat.");

    // A bare element can be the subject too. The prefix p is dropped from the field, and the text
    // shows the namespace in its place.
    report<FehlerVytPositionNichtUebermittelbar>(elementAt(7, u"p:bs"), "k", context);
    EXPECT_EQ(place, "170155117 (bs) dir/a.xml:7:9 k");
    EXPECT_THAT(text, HasSubstr("'{urn:p}bs'"));
}

TEST_F(Findings, MayTakeTheirFieldFromElsewhere) {
    report<FehlerVytStichtagMehrfach>(fact, year, "k", context);
    EXPECT_EQ(place, "170115076 (D-2022) dir/a.xml:1:9 k");
    EXPECT_EQ(text, "Im Kontext 'D-2022' liegen mehrere Bilanzstichtagangaben ('Umsatz') vor.");

    // The element is called e, so the field scenario belongs to the finding and is not read from
    // the subject.
    report<FehlerNichtErlaubterNamespaceInScenario>(elementAt(7), "k", context);
    EXPECT_EQ(place, "170105045 (scenario) dir/a.xml:7:9 k");
    EXPECT_THAT(text, HasSubstr("der Namespace 'urn:p' verwendet"));

    // A variable gives the null pointer the type const char*. The text then shows NULL where the
    // category would be.
    const char* noCategory = nullptr;
    report<FehlerVytGesellschaftergruppenfremdKKEndbestand>(fact, u"A", position, noCategory, "B", "k", context);
    EXPECT_EQ(place, "170185132 ({urn:g}Umsatz) dir/a.xml:1:9 k");
    EXPECT_THAT(text, HasSubstr("Für den als NULL kategorisierten"));
}

TEST_F(Findings, MayHaveNoPosition) {
    report<FehlerKeineInstanz>("Tarmeko", context);
    EXPECT_EQ(place, "170105001 () :0:0 Tarmeko");
    report<FehlerVytMussfeldFehlt>(position, item, u"das Jahr", "k", context);
    EXPECT_EQ(place, "170155092 (bs.ass) :0:0 k");
    EXPECT_EQ(text, "Für das Jahr wurde kein Fakt zum Mussfeld '{urn:g}bs.ass' berichtet.");

    report<FehlerFaktFuerWeitereVerarbeitungErforderlich>(nullptr, year, position, "k", context);
    EXPECT_EQ(place, "170115114 (bs.ass) :0:0 k");
    report<FehlerFaktFuerWeitereVerarbeitungErforderlich>(&fact, year, position, "k", context);
    EXPECT_EQ(place, "170115114 (bs.ass) dir/a.xml:1:9 k");
}

TEST_F(Findings, WriteLocationsDatesAndMissingConcepts) {
    // Within a text the location shows just the last part of the path, a.xml, whereas the position
    // of a finding keeps dir/a.xml.
    report<FehlerWeightIstNull>(arc, "k", context);
    EXPECT_THAT(text, HasSubstr("Für den Arc '(URI: a.xml, Zeile: 4, Spalte: 9)' wurde"));
    // A missing concept is allowed and leaves an empty name between the quotes.
    report<FehlerDomainMemberArcZiel>(arc, nullptr, "k", context);
    EXPECT_EQ(text, "Das Zielobjekt einer domain-member Beziehung '' ist kein primary item.");

    xercesc::XMLDateTime date;
    parseXmlDateTime(u"2022-12-31", date);
    report<FehlerVytKontextEndeNachWJEnde>(fact, year, date, date, "k", context);
    EXPECT_THAT(text, HasSubstr("Enddatum '2022-12-31' liegt"));
}

TEST_F(Findings, WriteTwoAmountsWithTheSamePlaces) {
    // Has to come before the report, since the closing sentence about the transfer depends on this
    // state of the context.
    context.setAfterTransfer();
    // The longer amount decides the places: 10.125 has three, so 10.5 is written as 10.500 and the
    // two can be compared digit by digit.
    report<FehlerSumme>(fact, item, VytDecimal("10.5"), VytDecimal("10.125"), Network{}, "k", context);
    EXPECT_THAT(text, testing::EndsWith("(angegebener Summenwert: 10.500, berechneter Summenwert: 10.125). Der Fehler "
                                        "wurde nach Ausführung der Umgliederung/Überleitung festgestellt."));
}

TEST_F(Findings, CallAnEntryWithAValueWerthaltig) {
    ResultHandler results;
    // Registration has to come before get, which throws for a finding whose version was not
    // registered.
    results.registerVersionDependentHandlers(TaxonomyVersion::v6_6);
    const auto& error = results.get<ResultHandler::FehlerVytUeberleitungTabellenbereichUnzulaessig>();
    // The flag chooses between 'eine werthaltige Angabe' and 'eine Angabe'. The angle brackets
    // must pass through unescaped.
    error(fact, u"<>", true, position, position, position, "Wert", "k", context);
    EXPECT_THAT(text, HasSubstr("<> liegt eine werthaltige Angabe zum Wert ("));
    error(fact, u"<>", false, position, position, position, "Wert", "k", context);
    EXPECT_THAT(text, HasSubstr("<> liegt eine Angabe zum Wert ("));
}

TEST_F(Findings, TakeMessageAndPositionFromAnException) {
    // The braces in the message must survive, so it may not be treated as a pattern with
    // placeholders. Position and text both come from the exception.
    report<FehlerXmlParse>(FatalErrorException("expected '{x}'!", 5, 6, "b.xml"), context);
    EXPECT_EQ(place, "170105000 () b.xml:5:6 ");
    EXPECT_EQ(text, "expected '{x}'!");

    // Xerces knows only the place in its own source, which is none in the document.
    report<FehlerXmlParse>(xercesc::RuntimeException("Scanner.cpp", 12, xercesc::XMLExcepts::Gen_UnexpectedEOF),
                           context);
    EXPECT_EQ(place, "170105000 () :0:0 ");
    EXPECT_EQ(text, "unexpected end of input");

    // With two arguments the text names the base URI and the resource; with one, as below, it
    // speaks of a missing schema for a namespace.
    report<FehlerNichtUnterstuetzteRessource>(UnsupportedResourceException(u"a.xml", u"nix.xsd"), context);
    EXPECT_EQ(text, "Über die Base URI 'a.xml' wurde eine nicht unterstützte Ressource angefordert ('nix.xsd').");
    report<FehlerNichtUnterstuetzteRessource>(UnsupportedResourceException(u"urn:nix"), context);
    EXPECT_EQ(text, "Es wurde kein Schema fuer den targetNamespace 'urn:nix' gefunden.");
}

TEST(ResultHandler, HoldsTheFindingsOfItsVersions) {
    using namespace versions;
    // An empty handler already holds 157 findings, and versions add to that. For example, 6.6 adds
    // 12 and 5.3 adds 1; together they give 170, so the two additions do not overlap. An undefined
    // version counts like 6.6. These numbers have to change whenever a finding is added or moved
    // to another version.
    const std::pair<std::vector<TaxonomyVersion>, std::size_t> cases[] = {{{}, 157},
                                                                          {{v5_0}, 158},
                                                                          {{v5_3}, 158},
                                                                          {{v5_4}, 164},
                                                                          {{v6_0}, 164},
                                                                          {{v6_1}, 165},
                                                                          {{v6_3}, 166},
                                                                          {{v6_5}, 167},
                                                                          {{v6_6}, 169},
                                                                          {{v6_6, v5_3}, 170},
                                                                          {{TaxonomyVersion::undefined}, 169}};
    for (const auto& [registered, size] : cases) {
        // A new handler for each row, as registrations add up within one object.
        ResultHandler results;
        for (const TaxonomyVersion version : registered)
            results.registerVersionDependentHandlers(version);
        EXPECT_EQ(results.size(), size);
    }
}

TEST(ResultHandler, RefusesAFindingOfAnotherVersion) {
    ResultHandler results;
    results.registerVersionDependentHandlers(TaxonomyVersion::v6_6);
    // The type is known at compile time, but whether it was registered shows at run time, hence an
    // exception.
    EXPECT_THAT([&] { results.get<FehlerVytAccountInfoPositionFehlt>(); },
                ThrowsMessage<std::runtime_error>(
                    StrEq("Es ist keine ResultHandler-Instanz vom Typ 'struct "
                          "tarmeko_7_43::ResultHandler::FehlerVytAccountInfoPositionFehlt' verfuegbar.")));
}

} // namespace
} // namespace tarmeko_7_43
