/*
 * Implements the reader's callback interfaces with recorders that append what they are told to
 * public vectors, in the order of the calls. A test passes them to a reader or a context, runs it
 * and then compares the vectors. Nothing is cleared between runs, so a recorder that is used twice
 * holds the calls of both.
 */
#pragma once

#include "reader/Interfaces/ILogger.h"
#include "reader/Interfaces/PruefErgebnis.h"
#include "reader/Interfaces/ReaderStatusObserver.h"

#include <iosfwd>
#include <string>
#include <vector>

/// Stand-ins for the reader's caller that keep what they are given.
namespace tarmeko_7_43::test {

// The members stand in the order of addFehler's parameters, because the braces there fill them by
// position.
struct Finding {
    std::string code;
    std::string field;
    std::uint32_t index = 0;
    std::uint32_t subIndex = 0;
    std::string text;
    std::string systemId;
    std::uint64_t line = 0;
    std::uint64_t column = 0;
    std::string detail;

    // Compares position and detail too, so an expected finding has to be filled in completely.
    bool operator==(const Finding&) const = default;
};

std::ostream& operator<<(std::ostream& stream, const Finding& finding);

struct RecordingSink : PruefErgebnis {
    std::vector<Finding> findings;

    std::vector<std::string> codes() const;
    std::vector<std::string> texts() const;

    void addFehler(const std::string& code, const std::string& field, std::uint32_t index, std::uint32_t subIndex,
                   const std::string& text, const std::string& systemId, std::uint64_t line, std::uint64_t column,
                   const std::string& detail) override {
        findings.push_back({code, field, index, subIndex, text, systemId, line, column, detail});
    }
};

/// Has every level on at first, so that a test also runs the code that builds the lines.
struct RecordingLogger : ILogger {
    // The order carries meaning: a level is on if it does not stand before the threshold. With
    // warn as threshold, error and fatal are on and info is off; with off, none is on.
    enum class Level { trace, debug, info, warn, error, fatal, off };

    Level threshold = Level::trace;
    std::vector<std::string> lines;

    // Messages are kept whatever the threshold, and without their level. The threshold only
    // decides what the queries below answer, so a line appears despite it if the caller does not
    // ask first.
    void trace(const std::string& message) override { lines.push_back(message); }
    void debug(const std::string& message) override { lines.push_back(message); }
    void info(const std::string& message) override { lines.push_back(message); }
    void warn(const std::string& message) override { lines.push_back(message); }
    void error(const std::string& message) override { lines.push_back(message); }
    void fatal(const std::string& message) override { lines.push_back(message); }

    bool isTraceEnabled() const override { return threshold <= Level::trace; }
    bool isDebugEnabled() const override { return threshold <= Level::debug; }
    bool isInfoEnabled() const override { return threshold <= Level::info; }
    bool isWarnEnabled() const override { return threshold <= Level::warn; }
    bool isErrorEnabled() const override { return threshold <= Level::error; }
    bool isFatalEnabled() const override { return threshold <= Level::fatal; }
};

struct RecordingObserver : ReaderStatusObserver {
    struct Update {
        std::uint32_t step;
        std::string text;
        std::uint16_t percent;

        // Lets a test compare whole lists of updates.
        bool operator==(const Update&) const = default;
    };

    std::vector<Update> updates;

    void statusUpdate(std::uint32_t step, const std::string& text, std::uint16_t percent) override {
        updates.push_back({step, text, percent});
    }
};

} // namespace tarmeko_7_43::test
