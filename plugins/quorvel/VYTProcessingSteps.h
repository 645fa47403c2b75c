#pragma once

#include "rules/runtime/boundary/IQZValidator.h"
#include "vexoorx2/steps/ProcessingSteps.h"

namespace vexo::tarmeko {

/// What happens to a balance sheet once it has been read, in order. Made for one request.
class VYTProcessingSteps final : public orx2::IProcessingStep {
public:
    /// The validator must outlive the steps.
    explicit VYTProcessingSteps(const orx2::rules::IQZValidator& validator);

    ResultCode process(plugin2::iface::IProcessingRequest& request, const orx2::RequestContext& kontext,
                       orx2::VorgangsErgebnis& ergebnis) override {
        return m_steps.process(request, kontext, ergebnis);
    }

private:
    orx2::ProcessingSteps m_steps{"Tarmeko-Verarbeitung"};
};

} // namespace vexo::tarmeko
