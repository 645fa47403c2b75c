/*
 * Runs tables of sample values through the format checks that need no definition data: tax
 * identification numbers, e-mail addresses, IBANs, BICs and short dates. Where a value has several
 * faults, the expected id also fixes which one is reported first.
 */
#include "tests/rules/runtime/verifiers/Expectations.h"

namespace ombrelrules_45_0::test {
namespace {

// Exactly one of the first ten digits must recur, two or three times. 12131456787 has three
// separate ones and passes; 111 in a row, four ones, two recurring digits or none give 702. Length
// comes before content: "860957427x" is short and has a letter, yet gives 703. A wrong check digit
// (704) outranks 705.
TEST(IdNr, NeedsOneRecurringDigitAndItsCheckDigit) {
    expectIds("IDNr", {{"86095742719", 0},
                       {"12131456787", 0},
                       {"86095742710", 704},
                       {"02476291358", 705},
                       {"02476291350", 704},
                       {"11123456786", 702},
                       {"12345678903", 702},
                       {"11223456780", 702},
                       {"12131415670", 702},
                       {"8609574271x", 701},
                       {"860957427x", 703},
                       {"860957427190", 703}});
}

TEST(EMail, NeedsAWellFormedAddressInARegisteredDomain) {
    expectIds("EMail", {{"a@b.DE", 0},
                        {"o'neil+x@sub.b-c.aaa", 0},
                        {"a@b.zw", 0},
                        {"a@de", 0},
                        {"a@" + std::string(63, 'b') + ".de", 0},
                        {"a@b.music", 501},
                        {"a.de@localhost", 501},
                        {"@b.de", 501},
                        {"a@-b.de", 501},
                        {"a@b..de", 501},
                        {"a@b.", 501},
                        {"a@b.de ", 501},
                        {"ä@b.de", 501},
                        {"a@" + std::string(64, 'b') + ".de", 501}});
}

// Faults are sought in the order general shape, country, the country's own layout, check digits.
// Lower case is refused in the country code and the British bank code but allowed in the Maltese
// account part.
TEST(Iban, NamesTheFirstFault) {
    expectIds("IBAN", {{"DE89370400440532013000", 0},
                       {"GB42ABCD12345612345678", 0},
                       {"MT55ABCD12345abcdefghij12345678", 0},
                       {"DE89 3704 0044 0532 0130 00", 601},
                       {"DE89", 601},
                       {"de89370400440532013000", 602},
                       {"GP89370400440532013000", 602},
                       {"DE8937040044053201300", 603},
                       {"GB42abcd12345612345678", 603},
                       {"DE68370400440000000000", 603},
                       {"DE89370400440532013001", 604}});
}

// Country codes must be upper case, the other letters need not be. GP passes here but not as an
// IBAN country, so the two checks accept different countries.
TEST(Bic, NeedsEightOrElevenCharactersAndAListedCountry) {
    expectIds("BIC", {{"ABCDDEFF", 0},
                      {"abcdDEffxxx", 0},
                      {"ABCDGP2X", 0},
                      {"ABCDDEFFX", 101},
                      {"ABC1DEFF", 101},
                      {"abcddeff", 102},
                      {"ABCDUS33", 102}});
}

TEST(Kurzdatum, MustExist) {
    expectIds("DATUM_MMJJ",
              {{"12.99", 0}, {"01.00", 0}, {"00.21", 401}, {"13.21", 401}, {"1.21", 401}, {"01-21", 401}});
    // Year 00 must count as a leap year, as 2000 was and 1900 was not.
    expectIds("DATUM_TTMMJJ", {{"29.02.00", 0},
                               {"29.02.24", 0},
                               {"31.12.21", 0},
                               {"29.02.23", 401},
                               {"30.02.24", 401},
                               {"31.04.21", 401},
                               {"32.01.21", 401},
                               {"00.05.21", 401},
                               {"15.13.21", 401},
                               {"15.01.2x", 401},
                               {"15.01.2021", 401}});
}

} // namespace
} // namespace ombrelrules_45_0::test
