/*
 * Gives data-processing services their common part: the plugin parameters and, through the base
 * class, the host context. Both are handed over at construction and live as long as the service,
 * so the references from the getters must not outlast it.
 */
#pragma once

#include "vexo/IOmbrelDataProcessingService.h"
#include "vexoorx2/service/BasePluginService.h"

namespace vexo::orx2 {

class DataProcessingInfo final : public iface::IDataProcessingInfo {
public:
    explicit DataProcessingInfo(iface::PluginParameters parameters) : m_parameters(std::move(parameters)) {}

    const iface::PluginParameters& getInfos() const override { return m_parameters; }
    const iface::PluginParameters& getInfos2() const override { return m_parameters; }

private:
    iface::PluginParameters m_parameters;
};

/// What the data-processing services of all data kinds have in common.
class OmbrelDataProcessingService : public BasePluginService<iface::IOmbrelDataProcessingService> {
public:
    // The context must not be null, since the base class dereferences it without a check.
    OmbrelDataProcessingService(iface::PluginParameters parameters, std::unique_ptr<iface::IHostContext> context)
        : BasePluginService(std::move(context)), m_info(std::move(parameters)) {}

    const iface::IDataProcessingInfo& getDataProcessingInfo() const final { return m_info; }
    // Both getters of a pair return the same object.
    const iface::IDataProcessingInfo& getDataProcessingInfo2() const final { return m_info; }

private:
    DataProcessingInfo m_info;
};

} // namespace vexo::orx2
