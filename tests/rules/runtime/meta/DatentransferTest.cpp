/*
 * Checks how the metadata hands queries on to a connected data transfer and what it verifies
 * around them. A stub stands in for the transfer and answers in a way that shows which of its
 * methods was reached. The fixture connects it to a freshly built data kind, and the tests then
 * ask by key, once with sound and then with unsound parameters. For transformations the stub
 * returns whatever the test chose as the result, so the checks on that result can be tested alone.
 */
#include "rules/runtime/boundary/DatenImpl.h"
#include "rules/runtime/boundary/ErgebnisFacade.h"
#include "rules/runtime/meta/IDatentransfer.h"
#include "tests/rules/runtime/support/KeyedView.h"
#include "tests/rules/runtime/support/Testdatenart.h"

namespace ombrelrules_45_0::test {
namespace {

using testing::HasSubstr;

/// Answers each query with its own name, sorts nothing, and transforms a value into the parameter.
class Echo final : public IDatentransfer {
    boost::any ermittlePflichtfelder(const MetaDatenartVZApp&, const MetaParameter&) const override {
        return "PflichtFelder"s;
    }
    boost::any einfuelldatenAusVorjahr(const MetaDatenartVZApp&, const MetaParameter&) const override {
        return "EinfuelldatenAusVorjahr"s;
    }
    boost::any datenuebernahmeInnerhalbVonVZ(const MetaDatenartVZApp&, const MetaParameter&) const override {
        return "DatenuebernahmeInnerhalbVonVZ"s;
    }
    boost::any ermittleEinfuelldaten(const IQuelldatenart&, const MetaParameter&) const override { return {}; }
    boost::any ermittleBenoetigteZielFelder(const IQuelldatenart&, const MetaParameter&) const override { return {}; }
    const IDaten* sortiere(const IMetaDataValidierung&, IDaten* daten, IErgebnis&, ILogger*) const override {
        return daten;
    }
    std::string transformiere(const IMetaFeld&, const TransformationsAuftrag& auftrag) const override {
        // Any art but NONE throws, which lets a test see how a failed transformation is reported.
        return auftrag.art == "NONE" ? auftrag.parameter : throw std::out_of_range("art");
    }
};

class Datentransfer : public testing::Test {
protected:
    Datentransfer() { meta->setDatentransfer(echo); }

    // Declared before meta and so destroyed after it, which keeps the connected object alive as
    // long as the metadata.
    const Echo echo;
    const std::unique_ptr<MetaDatenartVZApp> meta = bilanzEntwurf().build();
};

TEST_F(Datentransfer, GetsItsKeysOnceItIsConnected) {
    for (const char* key : {"PflichtFelder", "EinfuelldatenAusVorjahr", "DatenuebernahmeInnerhalbVonVZ"})
        EXPECT_EQ(ask<std::string>(*meta, key, {}), key);
    // A data kind that was never connected answers with an error instead of an empty value.
    EXPECT_THAT(errorOf(*bilanzEntwurf().build(), "PflichtFelder"), HasSubstr("keinen Datentransfer"));
}

TEST_F(Datentransfer, SortsOnlyWithSoundParameters) {
    DatenImpl datenImpl;
    ErgebnisFacade facade;
    // The parameters are passed as pointers to the interfaces, not to the concrete classes.
    IDaten* const daten = &datenImpl;
    IErgebnis* const ergebnis = &facade;
    EXPECT_EQ(ask<const IDaten*>(*meta, "SortedData", {daten, ergebnis}), daten);
    // The logger may be left out, but a third parameter of another type is refused. A null pointer
    // of the right type is refused too.
    EXPECT_THAT(errorOf(*meta, "SortedData", {daten}), HasSubstr("at least 2 parameters"));
    EXPECT_THAT(errorOf(*meta, "SortedData", {static_cast<IDaten*>(nullptr), ergebnis}),
                HasSubstr("The first parameter"));
    EXPECT_THAT(errorOf(*meta, "SortedData", {daten, daten}), HasSubstr("The second parameter"));
    EXPECT_THAT(errorOf(*meta, "SortedData", {daten, ergebnis, 1}), HasSubstr("The third parameter"));
}

TEST_F(Datentransfer, ATransformedValueMustFitItsTarget) {
    const MetaFeld& quelle = *meta->getMetaFeld(feld::aktiva);
    const IMetaFeld* const ziel = meta->getMetaFeld(feld::passiva);
    // Builds the parameters in the order the query expects: value, target field, art, parameter
    // and a flag. The stub returns the parameter, so "1.00" turns up only in error texts.
    const auto zu = [&](const std::string& ergebnis, const std::string& art = "NONE") {
        return MetaParameter{"1.00"s, ziel, art, ergebnis, false};
    };

    EXPECT_EQ(ask<std::string>(quelle, "WertTransformation", zu("2.00")), "2.00");
    // The result is checked against the format of the target field, which takes "2.00" but not
    // "2".
    EXPECT_EQ(errorOf(quelle, "WertTransformation", zu("2")),
              "Der Wert '2' ist fuer das Zielfeld '/Kontext/hgb/gaap:bs.eqLiab' nicht gueltig.");
    // The stub's exception is turned into a message that names the value and the source field.
    EXPECT_THAT(errorOf(quelle, "WertTransformation", zu("2.00", "x")), HasSubstr("'1.00' kann nicht vom Quellfeld"));
    EXPECT_THAT(errorOf(quelle, "WertTransformation", {"1.00"s, ziel}), HasSubstr("drei Referencen"));

    const MetaFeld& steuernummer = *meta->getMetaFeld(feld::steuernummer);
    // From this source field the same target accepts "2", but an empty result is still refused.
    EXPECT_EQ(ask<std::string>(steuernummer, "WertTransformation", zu("2")), "2");
    EXPECT_THAT(errorOf(steuernummer, "WertTransformation", zu("")), HasSubstr("ist fuer das Zielfeld"));
}

} // namespace
} // namespace ombrelrules_45_0::test
