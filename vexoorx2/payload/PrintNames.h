#pragma once

#include <string>
#include <string_view>

// The names around printing that registration and checking need as well.
namespace vexo::orx2::PrintUtils {

/// Separators, the colon and control characters: what a text from the filing must not bring into a file name.
constexpr bool isUnsafeInFileName(unsigned char c) {
    return c == '/' || c == '\\' || c == ':' || c < ' ' || c == '\x7F';
}

/// The file that a block is printed into. With several blocks the ticket takes the place of each "%t" in the configured
/// name, or else follows its stem after a "_"; the name is empty then for a ticket that could lead to another folder.
std::string getFullPdfFileName(const std::string& configuredName, const std::string& ticket, bool severalBlocks);

struct Druckvorlage {
    std::string_view name;
    std::string_view label;
};

/// How a plug-in names its print template to the host: "name*label".
std::string getDruckvorlageInformation(std::string_view name, std::string_view label);
std::string getDruckvorlageInformation(const Druckvorlage& vorlage);

} // namespace vexo::orx2::PrintUtils
