/*
 * Checks the adapters that link the rule checks with the host: one turns a reported finding into a
 * located entry of the result list, one passes log lines on with a numeric level, and one fetches
 * tax number data from the host's register. The result adapter combines the identifier, the
 * payload block and the meta data for each entry. The register is tried in a current form and in
 * an older one that lacks the newer interface, where calls either throw or fall back.
 */
#include "tests/vexoorx2/support/HostedTest.h"
#include "vexoorx2/adapters/DefdatenSteuernummerImpl.h"
#include "vexoorx2/adapters/OrxErgebnisAdapter.h"
#include "vexoorx2/adapters/OrxLoggerAdapter.h"
#include "vexoorx2/payload/ORXErklDaten.h"

namespace vexo::orx2 {
namespace {

using namespace testing;
namespace sample = test::sample;
using enum rules::Fehlerkategorie;
using Adapters = test::HostedTest;

/// A host from before `IFinanzamtsdatenService2`, which moreover knows nothing.
struct OldRegister final : iface::IFinanzamtsdatenService {
    using Number = std::int32_t;
    bool istBekannteNummer(Number) const override { return false; }
    std::optional<iface::FinanzamtDaten> getFinanzamtDaten(const std::string&) const override { return {}; }
    std::string getLandEmpfaenger(Number) const override { return {}; }
    std::unique_ptr<iface::SteuernummerFormat> getFormatierung(Number) const override { return {}; }
    std::unique_ptr<iface::Pruefziffernverfahren> getPruefziffernverfahren(Number, Number, Number) const override {
        return {};
    }
    iface::SteuernummerMuster getSteuernummerMuster(Number) const override { return {}; }
    std::optional<std::string> formatiereSteuernummer(const std::string&) const override { return {}; }
    bool existsEWAzBundesland(const std::string&) const override { return false; }
};

// An entry shows the last index, 7, before the first, 3; the middle index does not appear. Line
// number 17 comes from the meta data, the ticket and the private number from the block.
TEST_F(Adapters, AnEntryLocatesItsField) {
    auto entwurf = sample::anlagenEntwurf();
    entwurf.getFeld(sample::feld::flaecheErtrag).vordruckZeilennummer = "17";
    const auto meta = entwurf.build();
    const ORXIdentifier feld("/Anlage/Flaeche/flaecheErtrag", {3, 2, 7}, 1);
    ORXErklDaten block;
    block.setNutzdatenTicket("T");
    // Stored at {3, 2, 1} but reported for the field at {3, 2, 7}: the last index need not match
    // for the value to accompany the entry.
    block.addWert(ORXIdentifier("/Anlage/Flaeche/flaecheArt", {3, 2, 1}), "Bcd");
    block.addPrivateKennnummer(feld, "P");

    OrxErgebnisAdapter adapter(request.options, block, *meta, ergebnis);
    adapter.addFehler("regel", "id", feld, "text", WERT_FEHLER);
    // A first index below zero is shown as "0". This identifier names no sub-area and has no
    // private number, so both columns stay empty.
    adapter.addHinweis("regel", "id", ORXIdentifier(feld.getName(), {-5, 1, 1}), "text");

    EXPECT_THAT(ergebnis.getFehler(0),
                FieldsAre("T", "flaecheErtrag", "7", "3", "17", ElementsAre(Pair("flaecheArt", "Bcd")), "1", "P",
                          "regel", "id", "text"));
    EXPECT_THAT(ergebnis.getHinweis(0), FieldsAre("T", "flaecheErtrag", "1", "0", "17",
                                                  ElementsAre(Pair("flaecheArt", "A")), "", "", "regel", "id", "text"));
}

// With testfall set, the finding "testIDNummer" is dropped before it is counted. Hints have a
// count of their own, and neither the hint nor the info raises the WERT_FEHLER count although both
// carry that category.
TEST_F(Adapters, ErrorsCountByCategoryAndATestCaseMayUseATestIdNumber) {
    request.options.testfall = true;
    OrxErgebnisAdapter adapter(request.options, addBlock(), sample::bilanz(), ergebnis);
    adapter.addFehler("", "testIDNummer", ORXIdentifier(), "", WERT_FEHLER);
    adapter.addFehler("", "1", ORXIdentifier(), "", AUSLASSUNGS_FEHLER);
    adapter.addHinweis("", "2", ORXIdentifier(), "", WERT_FEHLER, {}, {}, {});
    adapter.addInfo("", "3", ORXIdentifier(), "", WERT_FEHLER, {}, {}, {});

    EXPECT_EQ(adapter.getAnzahl(WERT_FEHLER), 0);
    EXPECT_EQ(adapter.getAnzahl(AUSLASSUNGS_FEHLER), 1);
    EXPECT_EQ(adapter.getAnzahlHinweise(), 1);
    EXPECT_EQ(ergebnis.getAnzahlFehler(), 1);
}

TEST_F(Adapters, TheLoggerAsksForTheDebugSwitchEachTime) {
    OrxLoggerAdapter logger(context);
    logger.info("a");
    logger.fatal("b");
    EXPECT_THAT(log.lines(), ElementsAre("1 ORX  a", "4 ORX  b"));
    EXPECT_FALSE(logger.isTraceEnabled());
    // The logger already exists when the setting changes, so a switch remembered at construction
    // would fail here.
    context.settings.set(settings::debugLog, "true");
    EXPECT_TRUE(logger.isTraceEnabled());
}

TEST_F(Adapters, TaxNumberDataComeFromTheHost) {
    const DefdatenSteuernummerImpl current(taxOffices);
    EXPECT_EQ(current.getFormatierung(51).getStellenTeil2(), 4);
    EXPECT_THAT(current.getPruefziffernverfahren(28, 2866, 1).getSummanden(), SizeIs(12));
    EXPECT_THAT(current.getNegativmuster(91), SizeIs(1));
    EXPECT_FALSE(current.existsEWAzTestBundesfinanzamtnummer(9181));

    const OldRegister oldRegister;
    const DefdatenSteuernummerImpl old(oldRegister);
    EXPECT_THROW(old.getFormatierung(91), std::runtime_error);
    EXPECT_THROW(old.getPruefziffernverfahren(91, 9198, 1), std::runtime_error);
    // The older host cannot answer this question. The adapter then says true, where the current
    // host says false for the same number, whereas missing formats and check digit methods throw.
    EXPECT_TRUE(old.existsEWAzTestBundesfinanzamtnummer(9181));
    // One line is all that the calls to both hosts may leave in the log.
    EXPECT_THAT(log.lines(), ElementsAre(HasSubstr("nicht in stammDaten")));
}

} // namespace
} // namespace vexo::orx2
