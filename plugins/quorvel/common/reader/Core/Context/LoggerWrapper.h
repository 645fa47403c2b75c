/*
 * Lets code log without testing for a missing logger: messages pass one null check in forward(),
 * and the level queries answer false when there is no logger.
 */
#pragma once

#include "reader/Interfaces/ILogger.h"

namespace tarmeko_7_43 {

/// Forwards to the caller's logger. Without one, every level is off.
class LoggerWrapper final : public ILogger {
public:
    explicit LoggerWrapper(ILogger* logger) : m_logger(logger) {}

    void debug(const std::string& message) override { forward(&ILogger::debug, message); }
    void info(const std::string& message) override { forward(&ILogger::info, message); }
    void trace(const std::string& message) override { forward(&ILogger::trace, message); }
    void warn(const std::string& message) override { forward(&ILogger::warn, message); }
    void error(const std::string& message) override { forward(&ILogger::error, message); }
    void fatal(const std::string& message) override { forward(&ILogger::fatal, message); }

    bool isDebugEnabled() const override { return m_logger && m_logger->isDebugEnabled(); }
    bool isInfoEnabled() const override { return m_logger && m_logger->isInfoEnabled(); }
    bool isTraceEnabled() const override { return m_logger && m_logger->isTraceEnabled(); }
    bool isWarnEnabled() const override { return m_logger && m_logger->isWarnEnabled(); }
    bool isErrorEnabled() const override { return m_logger && m_logger->isErrorEnabled(); }
    bool isFatalEnabled() const override { return m_logger && m_logger->isFatalEnabled(); }

private:
    // `level` points to a member of the interface, so the call through it is virtual and ends in
    // the caller's own override. Without a logger the message is dropped. The level is not tested
    // here.
    void forward(void (ILogger::*level)(const std::string&), const std::string& message) {
        if (m_logger)
            (m_logger->*level)(message);
    }

    // Not owned and possibly null; a logger that is given must outlive the wrapper.
    ILogger* m_logger;
};

} // namespace tarmeko_7_43
