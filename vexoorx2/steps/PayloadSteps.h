#pragma once

#include "vexoorx2/payload/ORXNutzdatenListe.h"
#include "vexoorx2/steps/ProcessingStep.h"

// The steps that deal with the payload as a list of blocks.
namespace vexo::orx2 {

/// The request's payload. Null, with an error line, when it is no list of blocks.
const ORXNutzdatenListe* expectBlocks(iface::IProcessingRequest& request);

/// Logs that a request may have only one block, and gives the code for that.
ResultCode refuseSammeldaten();

/// Runs a step on each block in turn, up to the first failure, and shows the host how far it has got.
class LoopNutzdaten final : public IProcessingStep {
public:
    explicit LoopNutzdaten(std::unique_ptr<INutzdatenProcessingStep> inner) : m_inner(std::move(inner)) {}

    ResultCode process(iface::IProcessingRequest& request, const RequestContext& kontext,
                       VorgangsErgebnis& ergebnis) override;
    std::uint32_t countSteps(std::string_view className) const override;

private:
    std::unique_ptr<INutzdatenProcessingStep> m_inner;
};

/// Admits exactly one block.
class NoSammeldatenAllowed final : public IProcessingStep {
public:
    ResultCode process(iface::IProcessingRequest& request, const RequestContext&, VorgangsErgebnis&) override;
};

/// Admits one or more blocks whose tickets all differ.
class CheckNutzdatenTickets final : public IProcessingStep {
public:
    ResultCode process(iface::IProcessingRequest& request, const RequestContext&, VorgangsErgebnis&) override;
};

} // namespace vexo::orx2
