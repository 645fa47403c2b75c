/*
 * Keeps loggers as a stack behind one atomic pointer: construction puts a logger on top and
 * destruction restores its predecessor, so they must be destroyed in reverse order of creation.
 */
#include "host/api/Logger.h"

#include <atomic>

namespace vexo::host {
namespace {

constinit std::atomic<Logger*> currentLogger = nullptr;

} // namespace

Logger::Logger(Level threshold, Sink sink)
    : m_threshold(threshold), m_sink(std::move(sink)), m_previous(currentLogger) {
    currentLogger = this;
}

Logger::~Logger() {
    currentLogger = m_previous;
}

plugin2::iface::IHostLogger* Logger::current() {
    return currentLogger;
}

bool Logger::isEnabled(Level level) const {
    return level >= m_threshold;
}

void Logger::log(Level level, const std::string& line) {
    if (!isEnabled(level))
        return;
    // The sink must not log through this logger, since the mutex is not recursive.
    const std::scoped_lock lock(m_sinkMutex);
    m_sink(level, line);
}

} // namespace vexo::host
