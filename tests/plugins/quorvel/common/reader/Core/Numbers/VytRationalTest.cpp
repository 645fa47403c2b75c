/*
 * Checks how fractions are read from text, reduced, compared and summed, and which faults bad
 * input causes. Given no handler, the constructor throws on a fault, so faultsOf passes a Recorder
 * that collects the faults and lets construction finish. The sum test then adds shares one by one
 * and evaluates them twice.
 */
#include "reader/Core/Numbers/VytRational.h"
#include "reader/Core/Numbers/VytRationalSum.h"

#include <gmock/gmock.h>

namespace tarmeko_7_43 {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

struct Recorder : VytRational::IInstErrorHandler<void> {
    void handleError(std::string_view, std::string_view reason, bool isDenominator, const void*) const override {
        faults.push_back((isDenominator ? "below: " : "above: ") + std::string(reason.substr(0, reason.find(' '))));
    }
    // Mutable because handleError is const and faultsOf holds the recorder as a const object.
    mutable std::vector<std::string> faults;
};

std::vector<std::string> faultsOf(std::string_view numerator, std::string_view denominator) {
    const Recorder recorder;
    EXPECT_FALSE(VytRational(numerator, denominator, recorder, nullptr).isValid());
    return recorder.faults;
}

TEST(VytRational, ReadsDecimalDigitsAndReduces) {
    EXPECT_EQ(VytRational("010", "100").toString(), "1/10");
    EXPECT_EQ(VytRational(" +3\n", "-6").toString(), "-1/2");
    EXPECT_EQ(VytRational("1", "2").toString(), "1/2");
    EXPECT_EQ(VytRational("5", "1").toString(), "5/1");
    EXPECT_EQ(VytRational().toString(), "0/1");
    EXPECT_TRUE(VytRational("4", "4").isAtLeastOne());
    EXPECT_FALSE(VytRational("4", "4").isGreaterThanOne());
}

TEST(VytRational, ReportsEveryFault) {
    EXPECT_THAT(faultsOf("1.0", "0x2"), ElementsAre("above: interner", "below: interner"));
    EXPECT_THAT(faultsOf("1", "-00"), ElementsAre("below: ungueltig"));
    // A blank denominator counts twice: once for its text and once for the missing usable value.
    EXPECT_THAT(faultsOf("1", " "), ElementsAre("below: interner", "below: ungueltig"));
    EXPECT_THAT([] { VytRational("1", "0"); },
                ThrowsMessage<std::runtime_error>(StrEq("Nennerangabe '0' kann nicht verarbeitet werden: ungueltig")));
}

TEST(VytRationalSum, TellsWhenTheSharesReachOne) {
    VytRational::Sum sum;
    VytRational total;
    sum.add({"1", "2"});
    sum.add({"1", "4"});
    sum.add({"-1", "8"});
    EXPECT_FALSE(sum.evaluate(total));
    EXPECT_EQ(total.toString(), "5/8");

    sum.add({"1", "4"});
    // The positive shares alone make 1/2 + 1/4 + 1/4 = 1, so the answer is true although all four
    // add up to 7/8.
    EXPECT_TRUE(sum.evaluate(total)) << "the negative eighth comes last";
    EXPECT_THROW(sum.add({"1", "0", Recorder(), nullptr}), std::runtime_error);
}

} // namespace
} // namespace tarmeko_7_43
