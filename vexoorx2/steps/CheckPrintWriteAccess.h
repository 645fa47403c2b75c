#pragma once

#include "vexoorx2/steps/ProcessingStep.h"

namespace vexo::orx2 {

/// When the request is to be printed, makes sure that each block's PDF file can be written. Creates those that are
/// not there yet, and leaves the content of the others alone.
class CheckPrintWriteAccess final : public IProcessingStep {
public:
    ResultCode process(iface::IProcessingRequest& request, const RequestContext& kontext, VorgangsErgebnis&) override;
};

} // namespace vexo::orx2
