#pragma once

#include "reader/TarmekoReader.h"
#include "rules/runtime/boundary/IQZValidator.h"
#include "vexoorx2/service/OmbrelDataProcessingService.h"

#include <optional>

namespace vexo::orx2 {
class ORXDaten;
class VorgangsErgebnis;
} // namespace vexo::orx2

namespace vexo::tarmeko {

namespace iface = plugin2::iface;
namespace rules = ombrelrules_45_0;

/// The data-processing service for balance sheets. It keeps nothing from one call to the next.
class VYTProcessingService final : public orx2::OmbrelDataProcessingService {
public:
    /// The validator must outlive the service.
    VYTProcessingService(std::shared_ptr<const tarmeko_7_43::TarmekoReader> reader,
                         const rules::IQZValidator& validator, iface::PluginParameters parameters,
                         std::unique_ptr<iface::IHostContext> context);

    /// An exception of the reader gives `readFailed` and no document; only std::bad_alloc passes through.
    ResultCode readData(iface::IProcessingRequest& request, std::string& resultDocument) override;

    /// Throws orx2::XmlError when `resultDocument` cannot be read.
    ResultCode processData(iface::IProcessingRequest& request, const iface::IFinanzamtsdatenService& taxOffices,
                           const iface::IMessageCatalog& messages, std::string& resultDocument,
                           std::string& resultText) override;

    /// Gives `generalFailure`, and prints nothing, when the template that the settings name cannot be read.
    ResultCode preparePrint(iface::IProcessingRequest& request, const iface::IFinanzamtsdatenService& taxOffices,
                            iface::IPdfErstellung& engine) override;

    ResultCode unsupportedOperation2() override { return ResultCode::unsupportedOperation; }
    ResultCode unsupportedOperation3() override { return ResultCode::unsupportedOperation; }

private:
    /// Fills the block with the filing's values and the result with the reader's findings. Null, with an error line,
    /// when the reader gave no answer.
    std::optional<tarmeko_7_43::RunResult> runReader(iface::IProcessingRequest& request, orx2::ORXDaten& block,
                                                     orx2::VorgangsErgebnis& ergebnis) const;

    std::shared_ptr<const tarmeko_7_43::TarmekoReader> m_reader;
    const rules::IQZValidator& m_validator;
};

} // namespace vexo::tarmeko
