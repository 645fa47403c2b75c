#pragma once

#include "host/print/DisplayList.h"
#include "vexo/IPdfErstellung.h"

namespace vexo::host::print {

/// Interprets a print template and writes the result as a PDF. For one thread.
class PrintEngine final : public plugin2::iface::IPdfErstellung {
public:
    /// With an `outputBuffer` the PDF goes there in place of the file. The flag has no meaning here.
    /// Answers `pdfNotWritable` or, for all other faults, `generalFailure`; it leaves no partial file behind.
    ResultCode erstellePdf(plugin2::iface::IProcessingRequest& request, plugin2::iface::IPrintDaten& daten,
                           const print2::ObjectFactory& factory, const plugin2::iface::PluginParameters& processingInfo,
                           const std::string& pageDescription, bool severalBlocks, std::string* outputBuffer,
                           bool engineFlag) override;

    /// What the last call laid out.
    const DisplayList& displayList() const { return m_pages; }
    /// Why the last call failed; empty if it did not. The log has it too.
    const std::string& failure() const { return m_failure; }

private:
    ResultCode fail(ResultCode code, std::string reason);

    DisplayList m_pages;
    std::string m_failure;
};

} // namespace vexo::host::print
