/*
 * Checks the log functions and TraceScope against a RecordedLog, which receives the lines while it
 * lives. A line is its level number followed by the text, and its parts are put into a stream only
 * if a logger wants that level.
 */
#include "tests/host/support/RecordedLog.h"
#include "vexoorx2/host/TraceScope.h"

#include <gmock/gmock.h>

namespace vexo::orx2 {
namespace {

using test::RecordedLog;
using testing::ElementsAre;

/// Fails the test when it is written.
struct Costly {
    friend std::ostream& operator<<(std::ostream& out, Costly) {
        ADD_FAILURE() << "The line was composed";
        return out;
    }
};

TEST(TraceScope, WritesItsExitLineWhenAnExceptionLeavesIt) {
    const RecordedLog log;
    const auto fail = [] {
        const TraceScope scope(LogLevel::info, "getSelectList");
        throw std::runtime_error("failed");
    };

    EXPECT_THROW(fail(), std::runtime_error);
    EXPECT_THAT(log.lines(), ElementsAre("2 {{ Einstieg >>getSelectList<<", "2 }} Ausstieg >>getSelectList<<"));
}

TEST(Log, DropsLinesWithoutALogger) {
    // The test means nothing if a logger is still installed, hence the assertion that stops it.
    ASSERT_EQ(getHostLogger(), nullptr);
    const TraceScope scope(LogLevel::error, "readData");
    logError(Costly());
}

TEST(Log, DoesNotComposeLinesBelowTheThreshold) {
    const RecordedLog log(LogLevel::warn);
    logInfo(Costly());
    logWarn("Zeile ", 7);
    EXPECT_THAT(log.lines(), ElementsAre("3 Zeile 7"));
}

TEST(Log, IgnoresTheGlobalLocale) {
    struct Grouping : std::numpunct<char> {
        // Groups digits by three, so a stream using the global locale would write 1234567 with
        // separators.
        std::string do_grouping() const override { return "\3"; }
    };
    const RecordedLog log;

    // The new locale takes ownership of the facet. The global locale is put back before the
    // expectation, so later tests do not inherit the grouping.
    const auto previous = std::locale::global(std::locale(std::locale::classic(), new Grouping));
    logDebug(1234567);
    std::locale::global(previous);

    EXPECT_THAT(log.lines(), ElementsAre("1 1234567"));
}

} // namespace
} // namespace vexo::orx2
