#pragma once

#include "vexo/IFinanzamtsdatenService.h"
#include "vexo/IProcessingRequest.h"
#include "vexo/ResultCode.h"

#include <string_view>

namespace vexo::orx2 {

namespace iface = plugin2::iface;

/// The kinds of recipient.
namespace empfaengerId {
inline constexpr std::string_view finanzamt = "F";
inline constexpr std::string_view land = "L";
} // namespace empfaengerId

/// Addresses the request to a Land: for a tax office to the one that it lies in, else to the recipient as given.
/// Answers `invalidRecipient`, and leaves the request alone, when the host knows no such Land.
ResultCode reichereEmpfaengerAn(iface::IProcessingRequest& request, std::string recipient, std::string_view kind,
                                const iface::IFinanzamtsdatenService& taxOffices);

} // namespace vexo::orx2
