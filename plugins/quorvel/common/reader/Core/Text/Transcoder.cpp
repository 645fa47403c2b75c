/*
 * Converts between UTF-16 and the bytes of one encoding, chosen at construction, through a Xerces
 * transcoder. Xerces must be initialised first, as that sets up fgTransService. The two directions
 * fail differently: transcodeTo() turns Xerces's exception into std::runtime_error, which
 * transcodeToNarrow() catches, while transcodeFrom() lets it through to decodePercentEscapes().
 */
#include "reader/Core/Text/Transcoder.h"

#include "reader/Core/Text/RuntimeError.h"

#include <xercesc/util/PlatformUtils.hpp>

#include <vector>

namespace tarmeko_7_43 {
namespace {

constexpr XMLSize_t blockSize = 8192;
constexpr std::size_t mostBytesPerUnit = 4;

} // namespace

Transcoder::Transcoder(Encoding encoding) : m_encodingName(encoding == Encoding::utf8 ? "utf-8" : "iso-8859-15") {
    xercesc::XMLTransService::Codes outcome{};
    m_engine.reset(xercesc::XMLPlatformUtils::fgTransService->makeNewTranscoderFor(m_encodingName, outcome, blockSize));
    if (!m_engine)
        throw runtimeError("Transcoder fuer ", m_encodingName, " konnte nicht erzeugt werden.");
}

std::u16string Transcoder::transcodeFrom(std::string_view bytes) const {
    if (bytes.empty())
        return {};
    // Room enough, since in both encodings a unit of UTF-16 comes from at least one byte; even
    // four bytes of UTF-8 give just two units.
    std::u16string text(2 * bytes.size(), u'\0');
    std::vector<unsigned char> characterSizes(text.size());
    XMLSize_t bytesEaten = 0;
    text.resize(m_engine->transcodeFrom(reinterpret_cast<const XMLByte*>(bytes.data()), bytes.size(), text.data(),
                                        text.size(), bytesEaten, characterSizes.data()));
    return text;
}

std::string Transcoder::transcodeTo(std::u16string_view text) const {
    if (text.empty())
        return {};
    // UTF-8 needs at most three bytes for a unit, so ten units get 40 bytes, and resize() cuts the
    // rest off.
    std::string bytes(mostBytesPerUnit * text.size(), '\0');
    XMLSize_t unitsEaten = 0;
    try {
        // UnRep_Throw makes a character that the encoding lacks, such as a Greek letter in
        // ISO-8859-15, raise an exception. With a replacement character instead,
        // transcodeToNarrow() would not fall back to UTF-8.
        bytes.resize(m_engine->transcodeTo(text.data(), text.size(), reinterpret_cast<XMLByte*>(bytes.data()),
                                           bytes.size(), unitsEaten, xercesc::XMLTranscoder::UnRep_Throw));
    } catch (const xercesc::XMLException& failure) {
        throw runtimeError("Wert '", text, "' kann nicht nach ", m_encodingName, " konvertiert werden. ",
                           failure.getMessage());
    }
    return bytes;
}

} // namespace tarmeko_7_43
