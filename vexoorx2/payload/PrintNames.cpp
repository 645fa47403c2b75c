/*
 * Builds the name of the file that a block is printed into, and the "name*label" text that
 * presents a template to the host.
 */
#include "vexoorx2/payload/PrintNames.h"

#include "util/fs/Path.h"
#include "util/text/Edit.h"

#include <algorithm>

namespace vexo::orx2::PrintUtils {
namespace {

constexpr std::string_view ticketPlaceholder = "%t";

/// The ticket comes from the filing, and so from outside.
bool isSafeInFileName(std::string_view ticket) {
    return ticket != "." && ticket != ".." && std::ranges::none_of(ticket, isUnsafeInFileName);
}

} // namespace

std::string getFullPdfFileName(const std::string& configuredName, const std::string& ticket, bool severalBlocks) {
    if (!severalBlocks)
        return configuredName;
    // The ticket is tested before either way of inserting it, and a refusal shows only as the
    // empty name.
    if (!isSafeInFileName(ticket))
        return {};
    if (configuredName.find(ticketPlaceholder) != std::string::npos)
        return util::replaceAll(configuredName, ticketPlaceholder, ticket);
    // With several blocks and no placeholder, "out/form.pdf" and ticket "12" give
    // "out/form_12.pdf", so folder and extension are kept.
    const auto [directory, stem, extension] = util::Path(configuredName).split();
    return (directory / (stem + '_' + ticket + extension)).str();
}

std::string getDruckvorlageInformation(std::string_view name, std::string_view label) {
    return std::string(name).append("*").append(label);
}

std::string getDruckvorlageInformation(const Druckvorlage& vorlage) {
    return getDruckvorlageInformation(vorlage.name, vorlage.label);
}

} // namespace vexo::orx2::PrintUtils
