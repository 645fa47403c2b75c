/*
 * Builds the chain of steps that process runs later. The inner list, with the recipient check
 * ahead of the rule validation, becomes the body of the loop step.
 */
#include "plugins/quorvel/VYTProcessingSteps.h"

#include "vexoorx2/steps/CheckPrintWriteAccess.h"
#include "vexoorx2/steps/EmpfaengerSteps.h"
#include "vexoorx2/steps/OrxValidator.h"
#include "vexoorx2/steps/PayloadSteps.h"

namespace vexo::tarmeko {

using namespace orx2;

VYTProcessingSteps::VYTProcessingSteps(const rules::IQZValidator& validator) {
    auto forEachBlock = std::make_unique<NutzdatenProcessingSteps>();
    forEachBlock->add(std::make_unique<CheckEmpfaenger>());
    forEachBlock->add(std::make_unique<OrxValidator>(validator));

    m_steps.add(std::make_unique<NoSammeldatenAllowed>());
    m_steps.add(std::make_unique<CheckNutzdatenTickets>());
    m_steps.add(std::make_unique<CheckPrintWriteAccess>());
    // The move empties `forEachBlock`, so further steps for a block must be added above.
    m_steps.add(std::make_unique<LoopNutzdaten>(std::move(forEachBlock)));
    m_steps.add(std::make_unique<AnreichernEmpfaenger>());
}

} // namespace vexo::tarmeko
