#pragma once

#include <xercesc/util/TransService.hpp>

#include <memory>
#include <string>
#include <string_view>

// Between the UTF-16 of Xerces and our narrow texts.

namespace vexo::util::xml {

/// Keeps Xerces initialised while it lives. For one thread at a time.
using SharedTranscoder = std::shared_ptr<xercesc::XMLTranscoder>;

/// Null when Xerces has no transcoder for the encoding.
SharedTranscoder createTranscoder(const std::string& encoding);

/// What to do with a text that the transcoder rejects.
enum class TranscodeErrorMode {
    replace, ///< Keep its ASCII and write "?" for every other code unit.
    raise,   ///< Throw std::runtime_error.
    empty,   ///< Give the empty text.
};

/// The transcoded text, up to its first zero byte. Null is the empty text.
std::string toUtf8(std::u16string_view text, xercesc::XMLTranscoder& transcoder,
                   TranscodeErrorMode mode = TranscodeErrorMode::replace);
std::string toUtf8(const XMLCh* text, xercesc::XMLTranscoder& transcoder,
                   TranscodeErrorMode mode = TranscodeErrorMode::replace);

using XmlCharBuffer = std::u16string;

/// Leaves out an incomplete sequence at the end. The transcoder's exceptions pass through.
XmlCharBuffer toXmlCh(std::string_view text, xercesc::XMLTranscoder& transcoder);

} // namespace vexo::util::xml
