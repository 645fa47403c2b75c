#pragma once

#include "vexo/IDataProcessingInfo.h"
#include "vexo/IFinanzamtsdatenService.h"
#include "vexo/IMessageCatalog.h"
#include "vexo/IPdfErstellung.h"
#include "vexo/IPluginService.h"
#include "vexo/IProcessingRequest.h"
#include "vexo/ResultCode.h"

#include <string>

namespace vexo::plugin2::iface {

/// Checks and prints a filing: `readData`, then `processData`, then `preparePrint`, all with the same request.
/// Each call answers for its own work only, so the verdict on a filing is that of the first two together.
class VEXO_API IOmbrelDataProcessingService : public IPluginService {
public:
    /// Reads and validates the request's input. With `ok` and `errorsFound` the request holds the payload afterwards.
    /// Replaces `resultDocument` when there are findings.
    virtual ResultCode readData(IProcessingRequest& request, std::string& resultDocument) = 0;

    virtual ResultCode unsupportedOperation2() = 0;
    virtual ResultCode unsupportedOperation3() = 0;

    /// Runs the rules on the request's payload and adds their findings to `resultDocument`. A failure leaves the
    /// document as it was.
    virtual ResultCode processData(IProcessingRequest& request, const IFinanzamtsdatenService& taxOffices,
                                   const IMessageCatalog& messages, std::string& resultDocument,
                                   std::string& resultText) = 0;

    /// Has `engine` print each block of the request's payload.
    virtual ResultCode preparePrint(IProcessingRequest& request, const IFinanzamtsdatenService& taxOffices,
                                    IPdfErstellung& engine) = 0;

    /// Both give the same object.
    virtual const IDataProcessingInfo& getDataProcessingInfo() const = 0;
    virtual const IDataProcessingInfo& getDataProcessingInfo2() const = 0;
};

} // namespace vexo::plugin2::iface
