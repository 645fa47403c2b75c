/*
 * Cuts names and URIs into views and decodes percent escapes. The cutting functions work by
 * position and copy nothing, so their results live as long as the caller's text. Decoding
 * alternates between runs of escapes, which go through the transcoder as bytes, and single units,
 * which are copied. The hex functions report a bad digit by a value out of range rather than by an
 * exception.
 */
#include "reader/Core/Text/Names.h"

#include "reader/Core/Text/Transcoder.h"

#include <xercesc/util/PlatformUtils.hpp>

namespace tarmeko_7_43 {
namespace {

constexpr std::u16string_view pathSeparators = u"/\\";
constexpr std::size_t escapeLength = 3;

/// Takes the run of escapes off the front of `rest` and gives its bytes.
std::string takeEscapedBytes(std::u16string_view& rest) {
    std::string bytes;
    // The size test guards rest[1] and rest[2]. A malformed escape such as %G1 ends the run and
    // stays in `rest`.
    while (rest.size() >= escapeLength && rest.front() == u'%') {
        const int byte = hexByteValue(rest[1], rest[2]);
        if (byte == noHexByte)
            break;
        bytes += static_cast<char>(byte);
        rest.remove_prefix(escapeLength);
    }
    return bytes;
}

} // namespace

SplitText splitAt(std::u16string_view text, char16_t separator) {
    const std::size_t at = text.find(separator);
    // Without a separator, `after` starts at text.size() and is empty; npos + 1 would wrap to 0
    // and give the whole text again.
    return {text.substr(0, at), text.substr(at == text.npos ? text.size() : at + 1)};
}

std::u16string_view substringBefore(std::u16string_view text, char16_t character) {
    return text.substr(0, text.find(character));
}

std::u16string_view substringAfterLast(std::u16string_view text, char16_t character) {
    return text.substr(text.rfind(character) + 1); // npos + 1 is 0
}

PrefixedName splitPrefixedName(std::u16string_view name) {
    const auto [before, after] = splitAt(name, u':');
    // Equal sizes mean that there was no colon, since a colon would make `before` shorter. "a:b"
    // gives "a" and "b"; "b" gives an empty prefix and "b".
    return before.size() == name.size() ? PrefixedName{u"", name} : PrefixedName{before, after};
}

std::u16string_view localPart(std::u16string_view name) {
    return splitPrefixedName(name).localName;
}

int compareIgnoringPrefix(std::u16string_view a, std::u16string_view b) {
    return localPart(a).compare(localPart(b));
}

std::u16string_view getFileName(std::u16string_view uri) {
    return uri.substr(uri.find_last_of(pathSeparators) + 1);
}

bool hasPathSeparator(std::u16string_view uri) {
    return uri.find_first_of(pathSeparators) != uri.npos;
}

bool isRelativeUri(std::u16string_view uri) {
    // isRelative() wants a terminated string, which a view need not be, hence the copy.
    return uri.find(u"http://") == uri.npos && xercesc::XMLPlatformUtils::isRelative(std::u16string(uri).c_str());
}

std::u16string decodePercentEscapes(std::u16string_view uri, const Transcoder& transcoder) {
    std::u16string decoded;
    try {
        for (std::u16string_view rest = uri; !rest.empty();) {
            // A run is decoded as a whole because one character may take several bytes: %C3%A4 in
            // UTF-8 is a single ä.
            if (const std::string bytes = takeEscapedBytes(rest); !bytes.empty()) {
                decoded += transcoder.transcodeFrom(bytes);
            } else {
                // Reached for plain units and for a '%' without two hex digits. Taking one unit
                // off keeps the loop moving.
                decoded += rest.front();
                rest.remove_prefix(1);
            }
        }
    } catch (const xercesc::XMLException&) {
        return std::u16string(uri);
    }
    return decoded;
}

int hexDigitValue(char16_t digit) {
    if (digit >= u'0' && digit <= u'9')
        return digit - u'0';
    if (digit >= u'A' && digit <= u'F')
        return digit - u'A' + 10;
    if (digit >= u'a' && digit <= u'f')
        return digit - u'a' + 10;
    return noHexDigit;
}

int hexByteValue(char16_t high, char16_t low) {
    const int sixteens = hexDigitValue(high);
    const int ones = hexDigitValue(low);
    // noHexByte is 256, just beyond what two digits can give, so it cannot be mistaken for a byte:
    // "C3" gives 16 * 12 + 3 = 195.
    return sixteens == noHexDigit || ones == noHexDigit ? noHexByte : 16 * sixteens + ones;
}

} // namespace tarmeko_7_43
