/*
 * Converts file numbers typed in the notations of several German states into the stored digits and
 * back, then checks the stored form for the first fault. Each test gets its own definition data,
 * which decide which offices and state codes are known. Mistyped input comes back unchanged with a
 * message, whereas unknown state codes and absent definition data throw.
 */
#include "tests/rules/runtime/support/TestDefdaten.h"
#include "tests/rules/runtime/verifiers/Expectations.h"

namespace ombrelrules_45_0::test {
namespace {

constexpr std::string_view typ = "EinheitswertAktenzeichen";

class Aktenzeichen : public testing::Test {
protected:
    const IFeldtypVordefiniert& verifier = FeldtypVordefiniertFactory::getVerifier(typ);
    // GoogleTest creates a new fixture for each test, so offices or states changed in one test do
    // not reach another.
    TestDefdaten defdaten;
};

TEST_F(Aktenzeichen, EachSchemeConvertsAndChecks) {
    const std::pair<std::string, std::string> faelle[] = {
        {"123/456.7890 123-456-0@BY", "9123445678901234560"},
        {"046-456-7890-123-456-3@BB", "3046445678901234563"},
        {"01-123-9-456789-012-6@BW", "2801412394567890126"},
        {"01-123-7-45678-9012-8@HE", "2601412374567890128"},
        {"13-456-7890-123-456-4@NI", "2313445678901234564"},
        {"101-456-1-78901-4@NW", "510154561789014"},
        {"12-345-67898@BE", "1112034567898"},
        {"71-898-12345@SH", "2171089812345"},
    };
    for (const auto& [getippt, gespeichert] : faelle) {
        EXPECT_THAT(verifier.convert(getippt, &defdaten), Gives(gespeichert));

        // The stored number holds no separators, so the way back cannot restore them. It yields
        // the typed text without blanks, slashes, dots and hyphens, but with the state code.
        std::string ohneTrenner = getippt;
        std::erase_if(ohneTrenner, [](char c) { return std::string_view(" /.-").find(c) != std::string_view::npos; });
        EXPECT_THAT(verifier.convertBack(gespeichert, &defdaten), Gives(ohneTrenner));

        std::string vertippt = gespeichert;
        // Raising the last digit must break the check digit. No sample may end in 9, since the
        // next character would be ':' and no longer a digit.
        ++vertippt.back();
        expectIds(typ, {{gespeichert, 0}, {vertippt, 1603}}, &defdaten);
    }
}

TEST_F(Aktenzeichen, NamesTheFirstFault) {
    expectIds(typ,
              {{"", 1601},
               {"9", 1601},
               {"1212034567898", 1601},
               {"11120345678980", 1601},
               {"1112134567898", 1601},
               {"2171000012345", 1601},
               {"2171089912345", 1601},
               {"510154562789014", 1601},
               {"9116445678901234569", 1602},
               {"1112434567898", 1606}},
              &defdaten);
    // 9116 is the start of the number that was refused with 1602 above; listing it makes the same
    // number pass.
    defdaten.testBewertungsaemter = {9116};
    expectIds(typ, {{"9116445678901234569", 0}}, &defdaten);
}

TEST_F(Aktenzeichen, RefusesWhatItCannotConvert) {
    const std::string meldung = "Sie haben ein ungültiges Aktenzeichen angegeben.";
    // These cover a doubled hyphen and a notation that belongs to another state than the code
    // after the @.
    for (const char* wert : {"", "123456@", "12--345-67898@BE", "12-345-67898@BY", "BY"})
        EXPECT_THAT(verifier.convert(wert, &defdaten), Gives(wert, meldung));
    EXPECT_THAT(verifier.convertBack("1112", &defdaten),
                Gives("1112", "Konvertiere nur gültige Aktenzeichen. " + meldung));

    EXPECT_THAT(
        [&] { verifier.convert("123456@XX", &defdaten); },
        testing::ThrowsMessage<std::invalid_argument>("Das übergebene Bundeslandkürzel \"XX\" ist nicht gültig."));
    // The same text converts in the first test; it fails here because the definition data no
    // longer know the state.
    defdaten.unbekannteLaender = {"BE"};
    EXPECT_THROW(verifier.convert("12-345-67898@BE", &defdaten), std::invalid_argument);
    EXPECT_THROW(verifier.check("1112034567898", nullptr), std::invalid_argument);
}

} // namespace
} // namespace ombrelrules_45_0::test
