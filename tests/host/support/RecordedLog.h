#pragma once

#include "host/api/Logger.h"

#include <string>
#include <vector>

namespace vexo::test {

/// Collects the host's log while it lives, each line behind its level: "4 Keine Nutzdaten vorhanden".
class RecordedLog {
public:
    using Level = host::Logger::Level;

    explicit RecordedLog(Level threshold = Level::trace)
        : m_logger(threshold, [this](Level level, const std::string& line) {
              m_lines.push_back(std::to_string(static_cast<int>(level)) + ' ' + line);
          }) {}

    const std::vector<std::string>& lines() const { return m_lines; }

private:
    std::vector<std::string> m_lines;
    host::Logger m_logger;
};

} // namespace vexo::test
