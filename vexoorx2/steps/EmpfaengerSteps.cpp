/*
 * Checks the recipient in a block's header and passes the first block's recipient on to the
 * request. One step looks at each block by itself, the other at the request as a whole. Both
 * consult the host's tax office data, and a refused recipient gives the same error line and code
 * in both.
 */
#include "vexoorx2/steps/EmpfaengerSteps.h"

#include "util/number/Conversions.h"
#include "util/text/Trim.h"
#include "vexoorx2/host/Log.h"
#include "vexoorx2/payload/Empfaenger.h"
#include "vexoorx2/payload/ORXNutzdatenListe.h"

namespace vexo::orx2 {
namespace {

// Text for which `parseInt` throws std::bad_cast counts as an unknown office, so it leads to a
// refusal and not to an exception.
bool isKnownOffice(std::string_view recipient, const iface::IFinanzamtsdatenService& taxOffices) {
    std::int32_t office = 0;
    try {
        office = util::parseInt(util::trim(recipient));
    } catch (const std::bad_cast&) {
        return false;
    }
    return taxOffices.istBekannteNummer(office);
}

ResultCode refuseRecipient() {
    logError("Empfaenger im NutzdatenHeader ist ungueltig");
    return ResultCode::invalidRecipient;
}

} // namespace

ResultCode CheckEmpfaenger::process(const iface::IProcessingOptions&, const ORXDaten& block,
                                    const RequestContext& kontext, VorgangsErgebnis&) {
    const bool isOffice = util::trim(block.getEmpfaengerId()) == empfaengerId::finanzamt;
    // The condition operator binds last: a recipient of another kind passes without a lookup, and
    // an office passes only when the host knows its number.
    return !isOffice || isKnownOffice(block.getEmpfaenger(), kontext.taxOffices) ? ResultCode::ok : refuseRecipient();
}

ResultCode AnreichernEmpfaenger::process(iface::IProcessingRequest& request, const RequestContext& kontext,
                                         VorgangsErgebnis&) {
    const auto* blocks = ORXNutzdatenListe::of(request);
    if (!blocks || blocks->empty()) {
        logError("Es liegen keine Nutzdaten vor");
        // Null means that the payload has another format, an empty list that blocks are missing,
        // hence two codes for one message.
        return blocks ? ResultCode::internalFailure : ResultCode::unexpectedPayload;
    }
    const auto& first = blocks->at(0);
    const auto result =
        reichereEmpfaengerAn(request, first.getEmpfaenger(), first.getEmpfaengerId(), kontext.taxOffices);
    // Whatever failure code comes back is replaced by `invalidRecipient`.
    return result == ResultCode::ok ? result : refuseRecipient();
}

} // namespace vexo::orx2
