#pragma once

#include "rules/runtime/boundary/ILogger.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace ombrelrules_45_0 {

class IDaten;
class IIdentifier;

/// The logger of a validation run: a handle to the caller's logger that also knows how to describe the run of a rule.
/// Those entries are made only with trace enabled, whatever level they are written at.
class ValidationLogger {
public:
    using Startzeit = std::chrono::steady_clock::time_point;
    using Uhr = Startzeit (*)();

    explicit ValidationLogger(ILogger& logger, Uhr uhr = std::chrono::steady_clock::now)
        : m_logger(&logger), m_uhr(uhr) {}

    ILogger& getLogger() const { return *m_logger; }

    void logRegelWirdGeprueft(std::string_view regel) const;
    void logRegelFeuert(std::string_view regel, const IIdentifier& feld, const IDaten& daten) const;
    void logRegelNichtAusgewertet(std::string_view regel, std::string_view grund) const;

    /// Reads the clock only when a duration would be logged.
    Startzeit starteZeitmessung() const { return isTraceEnabled() ? m_uhr() : Startzeit{}; }
    void logDauer(std::string_view text, Startzeit start) const;
    /// Names the index too, unless it is 1.
    void logRegelDauer(std::string_view regel, std::int32_t index, Startzeit start) const;

    void debug(const std::string& text) const { m_logger->debug(text); }
    void info(const std::string& text) const { m_logger->info(text); }
    void trace(const std::string& text) const { m_logger->trace(text); }
    void warn(const std::string& text) const { m_logger->warn(text); }
    void error(const std::string& text) const { m_logger->error(text); }
    void fatal(const std::string& text) const { m_logger->fatal(text); }

    bool isDebugEnabled() const { return m_logger->isDebugEnabled(); }
    bool isInfoEnabled() const { return m_logger->isInfoEnabled(); }
    bool isTraceEnabled() const { return m_logger->isTraceEnabled(); }
    bool isWarnEnabled() const { return m_logger->isWarnEnabled(); }
    bool isErrorEnabled() const { return m_logger->isErrorEnabled(); }
    bool isFatalEnabled() const { return m_logger->isFatalEnabled(); }

private:
    ILogger* m_logger;
    Uhr m_uhr;
};

} // namespace ombrelrules_45_0
