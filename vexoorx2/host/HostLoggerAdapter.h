#pragma once

#include "vexo/SettingKeys.h"
#include "vexoorx2/host/Log.h"

#include <string_view>

namespace vexo::orx2 {

/// Implements a component's own logger interface on the host's log. Every line is passed on, behind a prefix; the
/// host's debug setting, asked anew each time, tells the component whether debug and trace lines are worth composing.
template <typename Logger>
class HostLoggerAdapter : public Logger {
public:
    void trace(const std::string& text) override { write(LogLevel::trace, text); }
    void debug(const std::string& text) override { write(LogLevel::debug, text); }
    void info(const std::string& text) override { write(m_infoLevel, text); }
    void warn(const std::string& text) override { write(LogLevel::warn, text); }
    void error(const std::string& text) override { write(LogLevel::error, text); }
    void fatal(const std::string& text) override { write(LogLevel::error, text); }

    bool isDebugEnabled() const override {
        bool enabled = false;
        return m_settings &&
               m_settings->getBool(settings::debugLog, enabled) == iface::IHostSettings::Status::delivered && enabled;
    }

    bool isTraceEnabled() const override { return isDebugEnabled(); }
    bool isInfoEnabled() const override { return true; }
    bool isWarnEnabled() const override { return true; }
    bool isErrorEnabled() const override { return true; }
    bool isFatalEnabled() const override { return true; }

protected:
    /// Context and prefix must outlive the logger. `infoLevel` is the host's level for the component's info lines.
    HostLoggerAdapter(const iface::IHostContext& context, std::string_view prefix, LogLevel infoLevel)
        : m_settings(getHostSettings(context)), m_prefix(prefix), m_infoLevel(infoLevel) {}

private:
    void write(LogLevel level, const std::string& text) const { logTo(getHostLogger(), level, m_prefix, text); }

    const iface::IHostSettings* m_settings;
    std::string_view m_prefix;
    LogLevel m_infoLevel;
};

} // namespace vexo::orx2
