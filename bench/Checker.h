#pragma once

#include "host/api/TaxOfficeRegister.h"
#include "host/cli/Plugin.h"

namespace vexo::bench {

/// The plug-in with the grown taxonomy, driven as a host drives it.
class Checker {
public:
    Checker();

    /// A whole check. Gives the result document; a failure is a std::runtime_error. Safe to call from any thread.
    std::string run(std::string filing) const;

private:
    host::Plugin m_plugin;
    host::HostContext m_context;
    host::TaxOfficeRegister m_taxOffices;
};

} // namespace vexo::bench
