/*
 * Converts text between the UTF-16 of Xerces and byte strings by means of a transcoder that the
 * caller obtains here and passes back in. The transcoder's own encoding decides what the bytes
 * mean. Failures on the way to bytes are handled according to the chosen mode, while the opposite
 * direction lets exceptions through.
 */
#include "util/xml/Transcoding.h"

#include "util/number/Conversions.h"
#include "xerces/XercesGuard.h"

#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>

#include <stdexcept>
#include <vector>

namespace vexo::util::xml {
namespace {

// Works on code units, so a character outside the basic plane, being a surrogate pair, becomes two
// question marks.
std::string asciiOnly(std::u16string_view text) {
    std::string result;
    for (const char16_t unit : text)
        result += unit < 0x80 ? static_cast<char>(unit) : '?';
    return result;
}

} // namespace

SharedTranscoder createTranscoder(const std::string& encoding) {
    constexpr XMLSize_t blockSize = 4096;
    // Must come before the use of fgTransService, which is set up by initialising Xerces.
    const XercesGuard xerces;
    try {
        auto result = xercesc::XMLTransService::Ok;
        const SharedTranscoder transcoder(
            xercesc::XMLPlatformUtils::fgTransService->makeNewTranscoderFor(encoding.c_str(), result, blockSize),
            [xerces](xercesc::XMLTranscoder* unused) { delete unused; });
        return result == xercesc::XMLTransService::Ok ? transcoder : nullptr;
    } catch (const xercesc::OutOfMemoryException&) {
        return nullptr;
    }
}

std::string toUtf8(std::u16string_view text, xercesc::XMLTranscoder& transcoder, TranscodeErrorMode mode) {
    if (text.empty())
        return {};
    try {
        const xercesc::TranscodeToStr bytes(text.data(), text.size(), &transcoder);
        // The bytes belong to the local object, so they are copied into the result before it goes.
        return reinterpret_cast<const char*>(bytes.str());
    } catch (const xercesc::OutOfMemoryException&) {
        return {};
    } catch (const xercesc::XMLException& exception) {
        if (mode == TranscodeErrorMode::raise) {
            throw std::runtime_error("Fehler beim Transkodieren von Unicode: \"" +
                                     toUtf8(exception.getMessage(), transcoder, TranscodeErrorMode::empty) +
                                     "\" Fehlercode: " + toString<int>(exception.getCode()));
        }
        return mode == TranscodeErrorMode::replace ? asciiOnly(text) : std::string();
    }
}

std::string toUtf8(const XMLCh* text, xercesc::XMLTranscoder& transcoder, TranscodeErrorMode mode) {
    // A string view must not be built from a null pointer.
    return toUtf8(std::u16string_view(text ? text : u""), transcoder, mode);
}

XmlCharBuffer toXmlCh(std::string_view text, xercesc::XMLTranscoder& transcoder) {
    // UTF-8 never yields more UTF-16 units than it has bytes; four bytes give two units at most.
    // The buffer is cut to the number actually written.
    XmlCharBuffer units(text.size() + 1, u'\0');
    std::vector<unsigned char> bytesPerUnit(units.size() + 1);
    XMLSize_t consumed = 0;
    units.resize(transcoder.transcodeFrom(reinterpret_cast<const XMLByte*>(text.data()), text.size(), units.data(),
                                          units.size(), consumed, bytesPerUnit.data()));
    return units;
}

} // namespace vexo::util::xml
