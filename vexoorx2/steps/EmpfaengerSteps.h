#pragma once

#include "vexoorx2/steps/ProcessingStep.h"

// The steps that deal with the recipient in a block's header.
namespace vexo::orx2 {

/// A recipient that is a tax office must be one that the host knows.
class CheckEmpfaenger final : public INutzdatenProcessingStep {
public:
    ResultCode process(const iface::IProcessingOptions&, const ORXDaten& block, const RequestContext& kontext,
                       VorgangsErgebnis&) override;
};

/// Addresses the request to the recipient of its first block; see `reichereEmpfaengerAn`.
class AnreichernEmpfaenger final : public IProcessingStep {
public:
    ResultCode process(iface::IProcessingRequest& request, const RequestContext& kontext, VorgangsErgebnis&) override;
};

} // namespace vexo::orx2
