#pragma once

#include "vexo/IHostSettings.h"

#include <functional>
#include <map>

namespace vexo::host {

/// Settings by name, held as text. Reading takes no lock, so change them only on the thread that uses them.
///
/// The test date and the print template start out empty; every other key is unknown until it is set.
class VEXO_API Settings final : public plugin2::iface::IHostSettings {
public:
    Settings();

    void set(std::string_view key, std::string_view value);

    Status getString(std::string_view key, std::string& value) const override;
    /// Takes decimal digits with an optional minus.
    Status getInt(std::string_view key, std::int32_t& value) const override;
    /// Takes "true" and "1", "false" and "0".
    Status getBool(std::string_view key, bool& value) const override;

private:
    const std::string* find(std::string_view key) const;

    std::map<std::string, std::string, std::less<>> m_values;
};

} // namespace vexo::host
