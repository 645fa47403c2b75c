#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// Internationalised domain names and e-mail addresses in their Unicode and ASCII forms (Punycode, RFC 3492).

namespace vexo::util::utf8str {

inline constexpr std::string_view punycodePrefix = "xn--";

class PunycodeException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One label, without the prefix. Both throw PunycodeException; the decoder gives UTF-8.
std::string punycodeEncode(std::u32string_view codePoints);
std::string punycodeDecode(std::string_view encoded);

/// A label with a non-ASCII character is lower-cased, encoded and prefixed; any other stays as it is.
std::string labelToAscii(std::string_view label);

/// A label with the (lower-case) prefix is decoded; any other stays as it is.
std::string labelToUnicode(std::string_view label);

/// Converts each label of a domain name. Of an e-mail address, everything up to the last "@" stays as it is.
std::string convertDomain(std::string_view text, std::string (*convertLabel)(std::string_view));

/// Returns false when the input is not UTF-8 (the output becomes empty) or cannot be encoded (the output stays).
bool toAsciiDomain(std::string_view input, std::string& output);

/// Returns false, with the input as output, when a label cannot be decoded or the result is not UTF-8.
bool toUnicodeDomain(std::string_view input, std::string& output);

} // namespace vexo::util::utf8str
