/*
 * Checks the select lists written for open enumerations and the entries a plugin uses to describe
 * itself. `ask` builds the meta data and a new service on each call, so a test can alter the draft
 * in between. The document is kept across calls and only appended to, which lets a test see that a
 * failed request leaves it alone.
 */
#include "tests/vexoorx2/support/HostedTest.h"
#include "tests/vexoorx2/support/MockValidator.h"
#include "vexoorx2/service/PluginDescription.h"
#include "vexoorx2/service/SelectListService.h"

namespace vexo::orx2 {
namespace {

using namespace testing;
namespace sample = test::sample;

class SelectLists : public test::HostedTest {
protected:
    SelectLists() {
        // Static, so the names outlive the constructor; the meta data are built from the draft
        // only later, in `ask`.
        static constexpr std::string_view towns[] = {"Ulm", ""};
        entwurf.addFeld("/Kontext/gcd/ort", rules::OffeneEnumerationFormatDaten{.werte = towns});
        // Has no values, and is still listed, with its identifier alone.
        entwurf.addFeld("/Kontext/hgb/art", rules::OffeneEnumerationFormatDaten{});
    }

    /// Leaves the document on one line.
    ResultCode ask(const std::string& key) {
        // Declared before the service, so it is destroyed after it.
        const auto meta = entwurf.build();
        const SelectListService service(sample::MockValidator(*meta), std::make_unique<host::HostContext>());
        const auto result = service.getSelectList(key, document);
        std::erase_if(document, [](char c) { return c == '\r' || c == '\n' || c == '\t'; });
        return result;
    }

    sample::Entwurf entwurf = sample::bilanzEntwurf();
    std::string document = "before";
};

TEST_F(SelectLists, AreAppendedInTheOrderOfTheirKeys) {
    // An empty key asks for all lists. They come sorted, art before ort, although ort was added
    // first.
    EXPECT_EQ(ask(""), ResultCode::ok);
    EXPECT_THAT(document, StartsWith("before<?xml"));
    EXPECT_THAT(document, EndsWith("\"><AuswahlListe><Feldkennung>art</Feldkennung></AuswahlListe>"
                                   "<AuswahlListe><Feldkennung>ort</Feldkennung><ListenElement>Ulm</ListenElement>"
                                   "<ListenElement/></AuswahlListe></VexoGetAuswahlListen>"));
}

TEST_F(SelectLists, GoByPathWhereTheRuleSetDoes) {
    entwurf.datenart.modellDV = true;
    ask("");
    EXPECT_THAT(document, HasSubstr("<Feldkennung>/Kontext/gcd/ort</Feldkennung>"));
}

TEST_F(SelectLists, ExistOnlyForOpenEnumerations) {
    EXPECT_EQ(ask("unbekannt"), ResultCode::noSelectList);
    // A known field without an open enumeration gets the same code as an unknown one; only the log
    // tells them apart.
    EXPECT_EQ(ask(sample::feld::aktiva), ResultCode::noSelectList);
    EXPECT_EQ(document, "before");
    EXPECT_THAT(log.lines(),
                IsSupersetOf({"1 Keine Informationen zu Feld unbekannt gefunden.",
                              "2 Keine Auswahllisten-Daten fuer die angegebene Datenart-Version vorhanden."}));

    EXPECT_EQ(ask("ort"), ResultCode::ok);
    EXPECT_THAT(document, AllOf(HasSubstr(">Ulm<"), Not(HasSubstr(">art<"))));
}

TEST(PluginDescription, NamesTheYearOfARuleSetThatHasOne) {
    auto entwurf = sample::bilanzEntwurf();
    entwurf.datenart.vzBasiert = true;
    entwurf.datenart.veranlagungsjahr = 2022;
    const auto info = createPluginInfo(sample::MockValidator(*entwurf.build()));
    EXPECT_THAT(info, AllOf(Contains(Pair("Veranlagungszeitraum", "2022")), Not(Contains(Key("Version")))));
}

TEST(PluginDescription, NoPluginCanCallItselfBeta) {
    // The given value is overruled and the entry moves to the front, while the others keep their
    // order, b before a.
    EXPECT_THAT(makePluginParameters({{"b", "1"}, {"isBetaVersion", "true"}, {"a", "2"}}),
                ElementsAre(Pair("isBetaVersion", "false"), Pair("b", "1"), Pair("a", "2")));
}

} // namespace
} // namespace vexo::orx2
