/*
 * Answers lookups from a map that `setInfo` fills and `getInfo` reads; an unknown key gives false
 * and leaves `value` untouched.
 */
#pragma once

#include "vexo/IProcessingInfoService.h"
#include "vexoorx2/service/BasePluginService.h"

#include <map>

namespace vexo::orx2 {

/// Knows nothing until it is filled with `setInfo`.
class ProcessingInfoService final : public BasePluginService<iface::IProcessingInfoService> {
public:
    using BasePluginService::BasePluginService;

    bool getInfo(const std::string& key, std::string& value) const override {
        const auto entry = m_infos.find(key);
        if (entry == m_infos.end())
            return false;
        value = entry->second;
        return true;
    }

    // The first value for a key stays: after ("a", "1") and ("a", "2"), `getInfo` delivers "1".
    void setInfo(const std::string& key, const std::string& value) override { m_infos.try_emplace(key, value); }

private:
    std::map<std::string, std::string> m_infos;
};

} // namespace vexo::orx2
