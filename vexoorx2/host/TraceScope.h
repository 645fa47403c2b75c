#pragma once

#include "vexoorx2/host/Log.h"

#include <string_view>

namespace vexo::orx2 {

/// Brackets an operation with an entry line and an exit line, however the operation ends.
class TraceScope {
public:
    /// `operation` must outlive the scope.
    TraceScope(LogLevel level, std::string_view operation)
        : m_logger(getHostLogger()), m_level(level), m_operation(operation) {
        logTo(m_logger, m_level, "{{ Einstieg >>", m_operation, "<<");
    }

    ~TraceScope() {
        try {
            logTo(m_logger, m_level, "}} Ausstieg >>", m_operation, "<<");
        } catch (const std::exception&) {
            // A lost log line must not end the host's process.
        }
    }

    TraceScope(const TraceScope&) = delete;
    TraceScope& operator=(const TraceScope&) = delete;

private:
    iface::IHostLogger* m_logger;
    LogLevel m_level;
    std::string_view m_operation;
};

} // namespace vexo::orx2
