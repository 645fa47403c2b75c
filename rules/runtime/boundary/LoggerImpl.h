/*
 * Serves where code needs an ILogger but no output is wanted: texts are dropped and the level
 * queries answer false, so callers that ask first can skip building the text. As the target of a
 * PluvLoggerImpl it silences warnings too, which a null target would send to standard error.
 */
#pragma once

#include "rules/runtime/boundary/ILogger.h"

namespace ombrelrules_45_0 {

/// A logger with every level off.
class LoggerImpl final : public ILogger {
public:
    void debug(const std::string&) override {}
    void info(const std::string&) override {}
    void trace(const std::string&) override {}
    void warn(const std::string&) override {}
    void error(const std::string&) override {}
    void fatal(const std::string&) override {}

    bool isDebugEnabled() const override { return false; }
    bool isInfoEnabled() const override { return false; }
    bool isTraceEnabled() const override { return false; }
    bool isWarnEnabled() const override { return false; }
    bool isErrorEnabled() const override { return false; }
    bool isFatalEnabled() const override { return false; }
};

} // namespace ombrelrules_45_0
