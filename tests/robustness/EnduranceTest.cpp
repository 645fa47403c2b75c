#include "tests/robustness/support/Examples.h"
#include "tests/robustness/support/LoadedPlugin.h"

#include <gtest/gtest.h>
#include <malloc.h>

namespace vexo::test {
namespace {

/// Under AddressSanitizer this stands still, and its leak check takes over.
std::size_t bytesInUse() {
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

/// The examples, and filings with names that the process has never seen and has no reason to keep.
std::vector<std::string> filingsOf(int round) {
    const std::string name = repeated("x", 10'000) + std::to_string(round);
    const std::string sound = example("gmbh");
    std::string manyNames; // Each element with a prefix, namespace, name and attribute of its own.
    for (int i = 0; i < 1000; ++i) {
        const std::string prefix = 'p' + std::to_string(i);
        const std::string own = std::to_string(round) + '_' + std::to_string(i);
        manyNames +=
            '<' + prefix + ":e" + own + " xmlns:" + prefix + "='urn:" + own + "' " + prefix + ":a" + own + "=''/>";
    }

    auto filings = allExamples();
    filings.push_back(replaced(sound, "<Umschlag", "<Umschlag xmlns:x='urn:" + name + "'"));
    filings.push_back(replaced(sound, "<xbrli:unit", "<gaap:" + name + " gaap:" + name + "=''/><xbrli:unit"));
    filings.push_back(replaced(sound, "shell.xsd", name + ".xsd"));
    filings.push_back(replaced(sound, "xlink:href=\"http://", "xlink:href=\"http://" + name));
    filings.push_back(
        replaced(sound, "<Nutzdatenblock>", "<TransferHeader>" + manyNames + "</TransferHeader><Nutzdatenblock>"));
    filings.push_back(replaced(sound, "<xbrli:unit", manyNames + "<xbrli:unit"));
    filings.push_back(sound.substr(0, sound.size() / 2));
    return filings;
}

TEST(Endurance, AThousandChecksDoNotGrowTheProcess) {
    const LoadedPlugin plugin;
    int round = 0;
    const auto checkAtLeast = [&](int count) {
        while (count > 0)
            for (auto& filing : filingsOf(round++)) {
                plugin.check(std::move(filing));
                --count;
            }
    };

    checkAtLeast(50); // Fills the caches.
    const auto before = bytesInUse();
    checkAtLeast(1000);

    constexpr std::size_t allocatorsOwn = std::size_t{64} * 1024; // Freed blocks that it keeps at hand count as used.
    EXPECT_LE(bytesInUse(), before + allocatorsOwn);
}

} // namespace
} // namespace vexo::test
