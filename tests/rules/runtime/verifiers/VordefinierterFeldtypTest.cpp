/*
 * Exercises the layer that picks a verifier by type name and links it to display settings, error
 * texts and collected messages. validiere() assembles the parameters and runs one field through
 * optional conversion and the check. A failed check comes back as an error id, but a failed
 * conversion is written to the shared ergebnis as a message, so the tests look at both places.
 */
#include "rules/runtime/boundary/DatenImpl.h"
#include "rules/runtime/boundary/ErgebnisFacade.h"
#include "rules/runtime/boundary/LoggerImpl.h"
#include "rules/runtime/boundary/ValidationLogger.h"
#include "rules/runtime/checking/DarstellungsKonfiguration.h"
#include "rules/runtime/checking/FehlerLookup.h"
#include "rules/runtime/verifiers/VordefinierterFeldtyp.h"
#include "tests/rules/runtime/support/TestDefdaten.h"
#include "tests/rules/runtime/verifiers/Expectations.h"

namespace ombrelrules_45_0::test {
namespace {

using enum VerifierFehlerId;
using testing::ThrowsMessage;

DarstellungsKonfiguration konfiguration(bool konvertiere) {
    DarstellungsInformation information;
    information.setWert(darstellung::konvertiereSteuernummer, konvertiere ? "j" : "n");
    return {'.', information, 2000};
}

class Feldtyp : public testing::Test {
protected:
    // Identifier and logger are new for each call, but ergebnis belongs to the fixture, so
    // messages add up over the calls of one test.
    VerifierErgebnis validiere(const std::string& typ, const std::string& wert,
                               const DarstellungsKonfiguration& anzeige, bool vorbelegt = false) {
        const RtExternalIdentifier identifier("feld", {1}, noUsb);
        LoggerImpl logger;
        return VordefinierterFeldtyp(typ).validiere(
            {wert, identifier, ergebnis, false, anzeige, &defdaten, ValidationLogger(logger), DatenImpl(), vorbelegt});
    }

    const DarstellungsKonfiguration gespeichert = konfiguration(false);
    const DarstellungsKonfiguration getippt = konfiguration(true);
    TestDefdaten defdaten;
    ErgebnisFacade ergebnis;
};

// "XX" must be refused by all thirteen types, and the set keeps its full size only if no two of
// them share an error key. The name is printed on failure to tell which type lacks a text.
TEST_F(Feldtyp, EveryTypeRefusesNonsenseWithATextOfItsOwn) {
    std::set<std::string> keys;
    for (const char* name :
         {"BIC", "IBAN", "UStIdNr", "deutscheUStIdNr", "DATUM_MMJJ", "DATUM_TTMMJJ", "Laenderkuerzel", "Steuernummer",
          "Bundessteuernummer", "EinheitswertAktenzeichen", "EMail", "Bundesfinanzamtsnummer", "IDNr"}) {
        const VordefinierterFeldtyp typ(name);
        const VerifierFehlerId id = typ.pruefeWert("XX", &defdaten).getFehlerId();
        EXPECT_NE(lookupFehlertext(typ.getErrorKey(id), id, false), "") << name;
        keys.emplace(typ.getErrorKey(id));
    }
    EXPECT_EQ(keys.size(), 13);
    // One type can have several keys: this id leads to another text than the faults of form do.
    EXPECT_EQ(VordefinierterFeldtyp("IDNr").getErrorKey(idNrTestnummer), "testIDNummer");
}

TEST_F(Feldtyp, AnUnknownNameFailsWhenItIsUsed) {
    // The name differs from "EMail" only in case. Construction accepts it; the exception comes
    // with the first use, and its text depends on the method called.
    const VordefinierterFeldtyp typ("Email");
    EXPECT_THAT([&] { typ.pruefeWert("a@b.de", nullptr); },
                ThrowsMessage<std::runtime_error>("Ungueltiger Vordefinierter Typ"));
    EXPECT_THAT([&] { typ.getErrorKey(emailUngueltig); },
                ThrowsMessage<std::runtime_error>("FeldtypName nicht unterstuetzt!"));
}

// Being prefilled exempts the tax number from its check, but not the IBAN, which still reports its
// fault.
TEST_F(Feldtyp, PrefilledTaxDataPassUnchecked) {
    EXPECT_EQ(validiere("Steuernummer", "abc", gespeichert, true).getWert(), FormatErgebnis::gueltig);
    EXPECT_EQ(validiere("IBAN", "abc", gespeichert, true).getFehlerId(), ibanAufbau);
}

TEST_F(Feldtyp, ConvertsBeforeItChecksOnlyWhenAskedTo) {
    // Without conversion the slashes already fail the form. With it, the text first becomes
    // 9181081508150, so the check gets as far as the wrong last digit.
    EXPECT_EQ(validiere("Steuernummer", "181/815/08155@91", gespeichert).getFehlerId(), steuernummerAufbau);
    EXPECT_EQ(validiere("Steuernummer", "181/815/08150@91", getippt).getFehlerId(), steuernummerPruefziffer);
    // Neither fault is in the messages; both were only returned to the caller.
    EXPECT_TRUE(ergebnis.getMeldungen().empty());

    const VerifierErgebnis unlesbar = validiere("Steuernummer", "181@91", getippt);
    // The conversion has already left its message, so the result is invalid without being an
    // error. A caller that looks only at isFehler() would miss the bad value.
    EXPECT_FALSE(unlesbar.isFehler());
    EXPECT_EQ(unlesbar.getWert(), FormatErgebnis::ungueltig);
    ASSERT_EQ(ergebnis.getMeldungen().size(), 1);
    EXPECT_EQ(ergebnis.getMeldungen()[0].id, "ungueltigeSteuernummer");
    // The placeholder for the field name has been filled with the path built from "feld" and index
    // 1.
    EXPECT_EQ(ergebnis.getMeldungen()[0].fehlerText,
              "Feld '$/[]/feld[1]$': Sie haben eine ungültige Steuernummer angegeben.");
}

TEST_F(Feldtyp, ConvertsInBothDirections) {
    const VordefinierterFeldtyp typ("Steuernummer");
    // The third argument selects the direction: true turns the stored number into the typed form,
    // false does the reverse. With conversion switched off, the value comes back unchanged and
    // without a message.
    EXPECT_THAT(typ.konvertiere("9181081508155", getippt, true, &defdaten), Gives("181/815/08155@91"));
    EXPECT_THAT(typ.konvertiere("181/815/08155@91", getippt, false, &defdaten), Gives("9181081508155"));
    EXPECT_THAT(typ.konvertiere("9181081508155", gespeichert, true, &defdaten), Gives("9181081508155"));
    EXPECT_THAT(typ.konvertiere("", getippt, true, &defdaten),
                Gives("", "Wert mit der Laenge 0 wird nicht konvertiert."));
}

} // namespace
} // namespace ombrelrules_45_0::test
