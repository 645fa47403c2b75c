/*
 * Treats the payload as a list of blocks: runs an inner step on each one, or checks the list's
 * size and tickets. The steps fetch the list through `expectBlocks`, which logs a wrong format, so
 * they only have to return the matching code. The two checking steps also refuse an empty list,
 * whereas the loop accepts it and gives ok.
 */
#include "vexoorx2/steps/PayloadSteps.h"

#include "vexoorx2/host/Log.h"

#include <set>

namespace vexo::orx2 {
namespace {

/// The failure for a payload that is no list of blocks, or an empty one.
ResultCode checkNotEmpty(const ORXNutzdatenListe* blocks) {
    // No error line here, since `expectBlocks` has already written one for null.
    if (!blocks)
        return ResultCode::unexpectedPayload;
    if (blocks->empty()) {
        logError("Interner Fehler: Es liegen keine Nutzdaten vor");
        return ResultCode::internalFailure;
    }
    return ResultCode::ok;
}

} // namespace

const ORXNutzdatenListe* expectBlocks(iface::IProcessingRequest& request) {
    const auto* blocks = ORXNutzdatenListe::of(request);
    if (!blocks)
        logError("Inkonsistenter Zustand: Nutzdaten liegen nicht im erwarteten Format vor");
    return blocks;
}

ResultCode refuseSammeldaten() {
    logError("Mehr als ein Nutzdatenblock gefunden. Sammeldaten sind bei dieser Datenart nicht erlaubt.");
    return ResultCode::collectiveData;
}

ResultCode LoopNutzdaten::process(iface::IProcessingRequest& request, const RequestContext& kontext,
                                  VorgangsErgebnis& ergebnis) {
    const auto* blocks = expectBlocks(request);
    if (!blocks)
        return ResultCode::unexpectedPayload;

    const auto progress = createHostProgress(kontext.hostContext);
    // The host may offer no progress display; the loop then runs without one.
    const auto showProgress = [&](std::size_t done) {
        if (progress) {
            progress->setProgress(iface::ProgressPhase::processing, static_cast<std::int32_t>(done),
                                  static_cast<std::int32_t>(blocks->size()));
        }
    };

    const auto& options = request.getProcessingOptions();
    auto result = ResultCode::ok;
    // `result` gathers the codes of the blocks so far, and `canContinue` is asked before each
    // further block.
    for (std::size_t index = 0; index < blocks->size() && canContinue(result); ++index) {
        showProgress(index);
        result = combineResultCodes(result, m_inner->process(options, blocks->at(index), kontext, ergebnis));
    }
    // Reports the full count even after an early stop. Three blocks give 0, 1, 2 and 3 of 3; a
    // failure in the first gives 0 and then 3.
    showProgress(blocks->size());
    return result;
}

// Counts the loop itself as well as what it wraps, so a search by class name also finds steps
// nested inside.
std::uint32_t LoopNutzdaten::countSteps(std::string_view className) const {
    return IProcessingStep::countSteps(className) + m_inner->countSteps(className);
}

ResultCode NoSammeldatenAllowed::process(iface::IProcessingRequest& request, const RequestContext&, VorgangsErgebnis&) {
    const auto* blocks = expectBlocks(request);
    // Has to come before `blocks` is dereferenced, as it also covers null.
    if (const auto failure = checkNotEmpty(blocks); failure != ResultCode::ok)
        return failure;
    return blocks->size() == 1 ? ResultCode::ok : refuseSammeldaten();
}

ResultCode CheckNutzdatenTickets::process(iface::IProcessingRequest& request, const RequestContext&,
                                          VorgangsErgebnis&) {
    const auto* blocks = expectBlocks(request);
    if (const auto failure = checkNotEmpty(blocks); failure != ResultCode::ok)
        return failure;

    logDebug("NutzdatenTickets-Checks");
    // Holds views and no copies, so the blocks' ticket texts must stay in place while the loop
    // runs.
    std::set<std::string_view> seen;
    for (std::size_t index = 0; index < blocks->size(); ++index) {
        const auto& ticket = blocks->at(index).getHeaderText();
        // `second` is false when the ticket was there already: "1", "2", "1" fails at index 2.
        if (!seen.insert(ticket).second) {
            logError("Nutzdatenticket ", ticket, " kommt mehrfach vor");
            return ResultCode::duplicateTicket;
        }
    }
    return ResultCode::ok;
}

} // namespace vexo::orx2
