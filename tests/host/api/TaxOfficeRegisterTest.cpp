/*
 * Checks how a register of tax offices formats tax numbers and finds the check digit method for an
 * office. A register built without arguments carries sample records; others are parsed from text,
 * under a name that appears in error messages. Records build on earlier ones, as an office needs
 * its Land.
 */
#include "host/api/TaxOfficeRegister.h"

#include <gmock/gmock.h>

namespace vexo::host {
namespace {

using testing::StartsWith;
using testing::ThrowsMessage;

TEST(TaxOfficeRegister, WritesATaxNumberAsItsLandDoes) {
    const TaxOfficeRegister sample;
    // The leading 9 and the 0 in fifth place are left out: 9 181 0 81508155 becomes 181/815/08155.
    // The third number loses two leading digits, 28.
    EXPECT_EQ(sample.formatiereSteuernummer("9181081508155"), "181/815/08155");
    EXPECT_EQ(sample.formatiereSteuernummer("5133081508159"), "133/8150/8159");
    EXPECT_EQ(sample.formatiereSteuernummer("2866081508156"), "66815/08156");
    // In turn: nothing, one digit, twelve digits, a 1 in fifth place, a letter at the end, and the
    // Land 11, which the sample lacks.
    for (const auto* number : {"", "9", "918108150815", "9181181508155", "918108150815x", "1181081508155"})
        EXPECT_EQ(sample.formatiereSteuernummer(number), std::nullopt) << number;
}

TEST(TaxOfficeRegister, KnowsOnlyItsOwnOfficesAndLaender) {
    const TaxOfficeRegister sample;
    EXPECT_TRUE(sample.istBekannteNummer(9198));
    EXPECT_FALSE(sample.istBekannteNummer(9199));
    EXPECT_EQ(sample.getLandEmpfaenger(91), "BY");
    EXPECT_EQ(sample.getLandEmpfaenger(11), "");
    EXPECT_THROW(sample.getFormatierung(11), std::runtime_error);
    EXPECT_THROW(sample.getPruefziffernverfahren(11, 1113, 1), std::runtime_error);
}

TEST(TaxOfficeRegister, TakesTheFirstMethodThatFitsOfficeAndDistrict) {
    const TaxOfficeRegister offices("land; 11; BE; FF/BBB/UUUUP\r\n"
                                    "method; 11; 1113; 201-693; B; 0,0,2,9,0,8,7,6,5,4,3,2\r\n"
                                    "method; 11; *; *; A; 0,0,0,0,0,7,6,5,8,4,3,2\r\n",
                                    "berlin");
    // 693 is the last district of the range and still gets B, while 694 falls through to the
    // wildcard record. So does the office -1, which is not 1113.
    EXPECT_EQ(offices.getPruefziffernverfahren(11, 1113, 693)->bezeichnung, "B");
    EXPECT_EQ(offices.getPruefziffernverfahren(11, 1113, 694)->bezeichnung, "A");
    EXPECT_EQ(offices.getPruefziffernverfahren(11, -1, 201)->bezeichnung, "A");
}

TEST(TaxOfficeRegister, RefusesAMalformedRecordWithItsLine) {
    for (const auto* record : {
             "county; 91",
             "land; 92; BY",
             "land; 91; BY; FFF/BBB/UUUUP",
             "land; 92; BY; FFF/BBB/UUUP",
             "method; 91; *; *; 11er-Verfahren; 1,2,3",
             "method; 91; 9-1; *; 11er-Verfahren; 0,5,4,3,0,2,7,6,5,4,3,2",
             "barred; 91; ([0-9]",
             "office; 91x8; Name",
             "office; 9298; Land unbekannt",
         }) {
        const auto text = std::string("# comment\nland; 91; BY; FFF/BBB/UUUUP\n") + record;
        EXPECT_THAT([&] { TaxOfficeRegister(text, "offices.txt"); },
                    ThrowsMessage<std::runtime_error>(StartsWith("offices.txt:3: ")))
            << record;
    }
}

} // namespace
} // namespace vexo::host
