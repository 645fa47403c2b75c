#pragma once

#include "rules/runtime/boundary/ILogger.h"

#include <string_view>

namespace ombrelrules_45_0 {

/// The logger of a check that the runtime nests in another request. It forwards every line to its target, and answers
/// with the levels that the target had at construction. Without a target it writes warnings and worse to standard
/// error.
class PluvLoggerImpl final : public ILogger {
public:
    explicit PluvLoggerImpl(ILogger* ziel);

    void debug(const std::string& text) override { schreibe(&ILogger::debug, m_debug, "DEBUG::", text); }
    void info(const std::string& text) override { schreibe(&ILogger::info, m_info, "INFO::", text); }
    void trace(const std::string& text) override { schreibe(&ILogger::trace, m_trace, "TRACE::", text); }
    void warn(const std::string& text) override { schreibe(&ILogger::warn, m_warn, "WARN::", text); }
    void error(const std::string& text) override { schreibe(&ILogger::error, m_error, "ERROR::", text); }
    void fatal(const std::string& text) override { schreibe(&ILogger::fatal, m_fatal, "FATAL::", text); }

    bool isDebugEnabled() const override { return m_debug; }
    bool isInfoEnabled() const override { return m_info; }
    bool isTraceEnabled() const override { return m_trace; }
    bool isWarnEnabled() const override { return m_warn; }
    bool isErrorEnabled() const override { return m_error; }
    bool isFatalEnabled() const override { return m_fatal; }

private:
    using Writer = void (ILogger::*)(const std::string&);

    void schreibe(Writer writer, bool enabled, std::string_view prefix, const std::string& text) const;

    ILogger* m_ziel;
    bool m_debug;
    bool m_info;
    bool m_trace;
    bool m_warn;
    bool m_error;
    bool m_fatal;
};

} // namespace ombrelrules_45_0
