/*
 * Resolves a tax office to its Land and writes recipient and kind into the request's processing
 * options.
 */
#include "vexoorx2/payload/Empfaenger.h"

#include "util/number/Conversions.h"
#include "util/text/Trim.h"

namespace vexo::orx2 {
namespace {

/// The number of a tax office begins with that of its Land.
std::int32_t landOf(std::string_view office) {
    constexpr std::size_t landDigits = 2;
    // Trimming first keeps a leading blank from taking one of the two places: " 9181" gives 91.
    return util::toInt(util::trim(office).substr(0, landDigits), 0);
}

} // namespace

ResultCode reichereEmpfaengerAn(iface::IProcessingRequest& request, std::string recipient, std::string_view kind,
                                const iface::IFinanzamtsdatenService& taxOffices) {
    if (kind == empfaengerId::finanzamt) {
        recipient = taxOffices.getLandEmpfaenger(landOf(recipient));
        // Has to come before the options are written, so that a refusal leaves no half-changed
        // request.
        if (recipient.empty())
            return ResultCode::invalidRecipient;
    }
    auto& options = request.getProcessingOptions();
    options.setEmpfaenger(recipient);
    // Written whatever kind came in.
    options.setEmpfaengerId(std::string(empfaengerId::land));
    return ResultCode::ok;
}

} // namespace vexo::orx2
