// Holds the plug-in to its limits of time and memory, each a multiple of what Xerces alone needs, and a number's
// length to near-linear time.
// Usage: quorvel-bench FOLDER, where FOLDER receives the filings.

#include "bench/Checker.h"
#include "bench/Filings.h"
#include "bench/Floor.h"
#include "bench/Gauges.h"
#include "bench/Table.h"
#include "host/cli/Verdict.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <limits>
#include <vector>

namespace vexo::bench {
namespace {

constexpr int rounds = 3;
constexpr int threads = 8;

struct Case {
    std::string_view measure;
    std::string_view file;
    Shape shape;
    double limit;
};

const Case cases[] = {
    {"1,000 facts", "facts-1000.xml", mixOf(1'000), 3},
    {"10,000 facts", "facts-10000.xml", mixOf(10'000), 3},
    {"100,000 facts", "facts-100000.xml", mixOf(100'000), 3},
    {"9,999 partners", "partners.xml", {.partners = 9'999}, 3},
    {"10,000 account balances", "account-balances.xml", {.accountBalances = 10'000}, 3},
    {"9,999 equal partner keys", "equal-keys.xml", {.partners = 1, .namesakes = 9'998}, 5},
};

/// Each has ten times the digits of the one before. Xerces only scans the digits, while a check reads them into a
/// number, writes them into two findings and the result document, and copies each text a few times on the way: a
/// digit costs it many times what it costs the floor.
const Case longAmounts[] = {
    {"100,000 digits", "digits-100000.xml", {.digitsOfTotalAssets = 100'000}, 30},
    {"1,000,000 digits", "digits-1000000.xml", {.digitsOfTotalAssets = 1'000'000}, 30},
    {"10,000,000 digits", "digits-10000000.xml", {.digitsOfTotalAssets = 10'000'000}, 30},
};

/// Ten times the digits in near-linear time.
constexpr Limit growthLimit{Limit::atMost, 15};

/// In their order: long total assets are more than the sum of their parts, have no cents, and are too long for the
/// rule set's field.
constexpr std::string_view findingsOfLongAssets[] = {"170105043", "170135083", "wertZuLang"};

/// The two take turns, so that a busy moment hits both, and each keeps its best time.
Figures bestTimes(double (*gauge)(const Work&), const Work& check, const Work& floor) {
    constexpr double never = std::numeric_limits<double>::infinity();
    Figures best{never, never, "ms"};
    for (int round = 0; round < rounds; ++round) {
        best.check = std::min(best.check, gauge(check));
        best.floor = std::min(best.floor, gauge(floor));
    }
    return best;
}

/// The check's time as against that of a shorter one, in place of a floor.
Figures growth(const Figures& shorter, const Figures& longer) {
    return {longer.check, shorter.check, longer.unit};
}

/// To be called while this process has loaded neither the plug-in nor a schema.
Figures firstCheck() {
    const std::string filing = writeFiling({});
    return bestTimes(
        processorTimeInChild, [&] { Checker().run(filing); }, [] { Floor().parseLinkbases(); });
}

/// The measures with the taxonomy cached.
class WarmBench {
public:
    /// A check that ends early would be fast for the wrong reason.
    void requireVerdict(const Case& each, const std::string& filing) const {
        const auto findings = host::readFindings(m_checker.run(filing));
        if (each.shape.namesakes > 0) {
            if (std::ssize(findings) != each.shape.namesakes + 1)
                throw std::runtime_error(std::string(each.file) + " should have one finding for each equal key.");
        } else if (each.shape.digitsOfTotalAssets > 0) {
            if (!std::ranges::equal(findings, findingsOfLongAssets, {}, &host::Finding::code))
                throw std::runtime_error(std::string(each.file) +
                                         " should have the findings 170105043, 170135083 and wertZuLang.");
        } else if (!findings.empty()) {
            throw std::runtime_error(host::toLine(each.file, findings.front()));
        }
    }

    Figures time(const std::string& filing) {
        return bestTimes(
            processorTime, [&] { m_checker.run(filing); }, [&] { m_floor.run(filing); });
    }

    Figures speedUp(const std::string& filing) {
        const auto of = [&](auto& subject) {
            double alone = 0;
            double together = 0;
            for (int round = 0; round < rounds; ++round) {
                alone = std::max(alone, throughput([&] { subject.run(filing); }, 1));
                together = std::max(together, throughput([&] { subject.run(filing); }, threads));
            }
            return together / alone;
        };
        return {of(m_checker), of(m_floor), "x"};
    }

    Figures memory(const std::string& filing) {
        const auto of = [&](auto& subject) {
            std::string hostsCopy = filing;
            return addedMemory([&] { subject.run(std::move(hostsCopy)); });
        };
        return {of(m_checker), of(m_floor), "MB"};
    }

private:
    Checker m_checker;
    Floor m_floor;
};

bool keepsLimits(const std::filesystem::path& folder) {
    Table table;
    table.add("first check", firstCheck(), {Limit::atMost, 4});

    WarmBench bench;
    const auto measure = [&](const Case& each) {
        const std::string filing = writeFiling(each.shape);
        std::ofstream(folder / each.file) << filing;
        bench.requireVerdict(each, filing);
        const Figures figures = bench.time(filing);
        table.add(each.measure, figures, {Limit::atMost, each.limit});
        return figures;
    };
    for (const Case& each : cases)
        measure(each);

    std::vector<Figures> lengths;
    for (const Case& each : longAmounts)
        lengths.push_back(measure(each));
    table.add("1,000,000 over 100,000", growth(lengths[0], lengths[1]), growthLimit);
    table.add("10,000,000 over 1,000,000", growth(lengths[1], lengths[2]), growthLimit);

    table.add("memory, 100,000 facts", bench.memory(writeFiling(mixOf(100'000))), {Limit::atMost, 2.5});
    table.add("speed-up on 8 threads", bench.speedUp(writeFiling(mixOf(10'000))), {Limit::atLeast, 0.8});
    return !table.anyIsOver();
}

} // namespace
} // namespace vexo::bench

int main(int argc, char* argv[]) try {
    if (argc != 2)
        throw std::invalid_argument("Usage: quorvel-bench FOLDER");
    return vexo::bench::keepsLimits(argv[1]) ? 0 : 1;
} catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return 2;
}
