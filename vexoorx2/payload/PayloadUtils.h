#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

namespace vexo::orx2 {

/// Three random digits and capitals in which none of the excluded texts occurs.
std::string erzeugeKurzId(const std::set<std::string>& excluded);

/// How many bytes a Base64 text decodes to. Padding and whatever else is not of its alphabet do not count.
std::uint64_t berechneBase64Laenge(std::string_view base64);

/// The namespace of version 11 of the host's envelope.
std::string_view getEnvelopeNamespace();

/// The text without everything but "0" to "9".
std::string digitsOnly(std::string text);

} // namespace vexo::orx2
