#pragma once

#include "vexo/IHostLogger.h"

#include <functional>
#include <mutex>

namespace vexo::host {

/// The log of the process, for as long as the object lives; without one nothing is logged. Make it before any service
/// works, and let it go after the last. A logger made later stands in for this one until it goes.
class VEXO_API Logger final : public plugin2::iface::IHostLogger {
public:
    using Level = plugin2::iface::LogLevel;
    using Sink = std::function<void(Level, const std::string& line)>;

    /// `sink` gets the lines from `threshold` upwards, one at a time.
    Logger(Level threshold, Sink sink);
    ~Logger();

    /// Null when there is none.
    static IHostLogger* current();

    bool isEnabled(Level level) const override;
    void log(Level level, const std::string& line) override;

private:
    const Level m_threshold;
    const Sink m_sink;
    std::mutex m_sinkMutex;
    Logger* const m_previous;
};

} // namespace vexo::host
