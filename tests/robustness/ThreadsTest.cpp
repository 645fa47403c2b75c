/*
 * Compares what the plug-in gives eight threads at once with what it gives one alone. Each thread
 * takes the example filings through one shared plug-in, checks them and, where the check passes,
 * prints them and collects the text lines. After the threads have finished, a newly constructed
 * plug-in processes the same filings on the main thread, and the results of each thread must equal
 * that run.
 */
#include "host/print/PrintEngine.h"
#include "tests/robustness/support/Examples.h"
#include "tests/robustness/support/LoadedPlugin.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <future>
#include <latch>

namespace vexo::test {
namespace {

using namespace testing;

constexpr std::size_t threadCount = 8;

struct Result {
    ResultCode checked;
    std::string document;
    std::vector<std::string> printedLines;

    bool operator==(const Result&) const = default;
};

Result checkAndPrint(const LoadedPlugin& plugin, const std::string& filing, const std::string& pdfFile) {
    auto submission = plugin.submit(filing, pdfFile);
    Result result{.checked = submission.check(), .document = submission.resultDocument()};
    // A filing that does not pass is not printed, so its printedLines stay empty.
    if (result.checked != ResultCode::ok)
        return result;

    host::print::PrintEngine engine;
    EXPECT_EQ(submission.print(engine), ResultCode::ok) << engine.failure();
    for (const auto& page : engine.displayList())
        for (const auto& mark : page)
            if (const auto* line = std::get_if<host::print::Text>(&mark))
                result.printedLines.push_back(line->text);
    return result;
}

/// In the order of the filings, though it begins with the one at `first`.
std::vector<Result> processAll(const LoadedPlugin& plugin, const std::vector<std::string>& filings, std::size_t first) {
    // The thread id in the name keeps the threads from writing to one another's file.
    const std::string pdfFile = TempDir() + "threads-" + std::to_string(gettid()) + ".pdf";
    std::vector<Result> results(filings.size());
    for (std::size_t done = 0; done < filings.size(); ++done) {
        // Wraps round: with 10 filings and `first` 3 the order is 3 to 9, then 0 to 2.
        const auto index = (first + done) % filings.size();
        results[index] = checkAndPrint(plugin, filings[index], pdfFile);
    }
    std::filesystem::remove(pdfFile);
    return results;
}

// The only test of its program, so that the threads are the first to use anything that is built on demand.
TEST(Threads, EightFromAColdStartGetWhatOneGets) {
    const auto filings = allExamples();
    const LoadedPlugin plugin;

    std::latch start(threadCount);
    std::vector<std::future<std::vector<Result>>> threads;
    for (std::size_t first = 0; first < threadCount; ++first)
        threads.push_back(std::async(std::launch::async, [&, first] {
            start.arrive_and_wait();
            return processAll(plugin, filings, first);
        }));
    for (const auto& thread : threads)
        thread.wait();

    // Must stay behind the waits: run earlier, it could build on this thread what the others are
    // meant to find unbuilt.
    const auto alone = processAll(LoadedPlugin(), filings, 0);
    // If no filing printed a line, the comparison below would say nothing about printing.
    EXPECT_THAT(alone, Contains(Field(&Result::printedLines, Not(IsEmpty()))));
    for (auto& thread : threads)
        EXPECT_EQ(thread.get(), alone);
}

} // namespace
} // namespace vexo::test
