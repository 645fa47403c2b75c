#pragma once

#include "vexo/Export.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace vexo::plugin2::iface {

/// The settings of one host context, which owns them. vexo/SettingKeys.h lists the keys.
/// A getter fills `value` only when it answers `delivered`.
class VEXO_API IHostSettings {
public:
    enum class Status : std::int32_t { delivered, unknown, malformed };

    virtual Status getString(std::string_view key, std::string& value) const = 0;
    virtual Status getInt(std::string_view key, std::int32_t& value) const = 0;
    virtual Status getBool(std::string_view key, bool& value) const = 0;

protected:
    ~IHostSettings() = default;
};

} // namespace vexo::plugin2::iface
