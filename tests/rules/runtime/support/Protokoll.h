/*
 * Records log output in memory so that a test can compare it line by line. The logging methods
 * append to one list, which keeps the order of calls across all levels.
 */
#pragma once

#include "rules/runtime/boundary/ILogger.h"

#include <string>
#include <vector>

namespace ombrelrules_45_0::test {

/// Keeps every line as "level: text". The levels up to info are on only when asked for.
struct Protokoll final : ILogger {
    bool verbose = false;
    std::vector<std::string> lines;

    // verbose is not consulted here. It only changes what the queries for enabled levels answer,
    // so a caller that logs without asking still leaves a line.
    void debug(const std::string& text) override { lines.push_back("debug: " + text); }
    void info(const std::string& text) override { lines.push_back("info: " + text); }
    void trace(const std::string& text) override { lines.push_back("trace: " + text); }
    void warn(const std::string& text) override { lines.push_back("warn: " + text); }
    void error(const std::string& text) override { lines.push_back("error: " + text); }
    void fatal(const std::string& text) override { lines.push_back("fatal: " + text); }
    bool isDebugEnabled() const override { return verbose; }
    bool isInfoEnabled() const override { return verbose; }
    bool isTraceEnabled() const override { return verbose; }
    bool isWarnEnabled() const override { return true; }
    bool isErrorEnabled() const override { return true; }
    bool isFatalEnabled() const override { return true; }
};

} // namespace ombrelrules_45_0::test
