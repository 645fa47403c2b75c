#pragma once

#include "vexoorx2/host/HostAccess.h"

#include <locale>
#include <sstream>

// Lines for the host's log, each from pieces that a stream can write: `logInfo("RC:", result)`.
// Numbers are never grouped. A line that nobody would read is not composed.
namespace vexo::orx2 {

using iface::LogLevel;

template <typename... Pieces>
void logTo(iface::IHostLogger* logger, LogLevel level, const Pieces&... pieces) {
    if (!logger || !logger->isEnabled(level))
        return;
    std::ostringstream line;
    line.exceptions(std::ios::badbit);
    line.imbue(std::locale::classic());
    (line << ... << pieces);
    logger->log(level, std::move(line).str());
}

void logTrace(const auto&... pieces) {
    logTo(getHostLogger(), LogLevel::trace, pieces...);
}

void logDebug(const auto&... pieces) {
    logTo(getHostLogger(), LogLevel::debug, pieces...);
}

void logInfo(const auto&... pieces) {
    logTo(getHostLogger(), LogLevel::info, pieces...);
}

void logWarn(const auto&... pieces) {
    logTo(getHostLogger(), LogLevel::warn, pieces...);
}

void logError(const auto&... pieces) {
    logTo(getHostLogger(), LogLevel::error, pieces...);
}

} // namespace vexo::orx2
