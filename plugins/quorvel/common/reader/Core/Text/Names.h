#pragma once

#include <string>
#include <string_view>

/// Takes names and URIs apart. Every view that is returned points into the argument.
namespace tarmeko_7_43 {

class Transcoder;

struct SplitText {
    std::u16string_view before;
    std::u16string_view after;
};

/// Splits at the first separator. Without one, the whole text is `before`.
SplitText splitAt(std::u16string_view text, char16_t separator);

/// These two give the whole text when it lacks the character.
std::u16string_view substringBefore(std::u16string_view text, char16_t character);
std::u16string_view substringAfterLast(std::u16string_view text, char16_t character);

struct PrefixedName {
    std::u16string_view prefix;
    std::u16string_view localName;
};

/// Splits at the first colon. Without one, the prefix is empty.
PrefixedName splitPrefixedName(std::u16string_view name);
std::u16string_view localPart(std::u16string_view name);
/// Negative, zero or positive, as the local parts compare.
int compareIgnoringPrefix(std::u16string_view a, std::u16string_view b);

/// What follows the last slash or backslash. The reader knows a document by this alone.
std::u16string_view getFileName(std::u16string_view uri);
bool hasPathSeparator(std::u16string_view uri);
/// False for an absolute path and for anything that contains "http://". Xerces must be running.
bool isRelativeUri(std::u16string_view uri);

/// Decodes each run of %XY escapes as bytes of the transcoder's encoding. Any other '%' is plain text.
/// When a run is malformed, the URI comes back as it is.
std::u16string decodePercentEscapes(std::u16string_view uri, const Transcoder& transcoder);

inline constexpr int noHexDigit = 16;
inline constexpr int noHexByte = 256;
int hexDigitValue(char16_t digit);
int hexByteValue(char16_t high, char16_t low);

} // namespace tarmeko_7_43
