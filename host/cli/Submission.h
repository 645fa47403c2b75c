#pragma once

#include "host/api/Request.h"
#include "host/cli/Plugin.h"

namespace vexo::host {

/// One filing on its way through a data-processing service of its own. The plug-in's exceptions pass through.
class Submission {
public:
    /// The plug-in and the tax offices must outlive the submission.
    Submission(const Plugin& plugin, const HostContext& context,
               const plugin2::iface::IFinanzamtsdatenService& taxOffices, std::string filing,
               ProcessingOptions options = {});

    /// Reads the filing and, if that gets far enough, runs the rules. The code speaks for both.
    ResultCode check();

    /// Prints a filing that has been checked.
    ResultCode print(plugin2::iface::IPdfErstellung& engine);

    /// Empty as long as the plug-in has written none.
    const std::string& resultDocument() const { return m_resultDocument; }
    const ProcessingOptions& options() const { return m_request.options; }

private:
    const plugin2::iface::IFinanzamtsdatenService& m_taxOffices;
    std::unique_ptr<plugin2::iface::IOmbrelDataProcessingService> m_service;
    Request m_request; ///< Goes before the service, whose payload it holds.
    std::string m_resultDocument;
};

} // namespace vexo::host
