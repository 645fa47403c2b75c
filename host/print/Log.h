/*
 * Hands a line to the current logger, or drops it when there is none.
 */
#pragma once

#include "host/api/Logger.h"

namespace vexo::host::print {

using plugin2::iface::LogLevel;

inline void log(LogLevel level, const std::string& line) {
    if (auto* logger = Logger::current())
        logger->log(level, line);
}

} // namespace vexo::host::print
