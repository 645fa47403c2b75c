#pragma once

#include "xerces/XercesGuard.h"

#include <xercesc/util/TransService.hpp>

#include <memory>
#include <string>
#include <string_view>

namespace tarmeko_7_43 {

/// Converts between UTF-16 and one narrow encoding and, unlike toUtf8() and toUtf16(), refuses what does not fit.
/// For one thread at a time.
class Transcoder {
public:
    enum class Encoding { utf8, iso8859_15 };

    /// Throws std::runtime_error when Xerces does not know the encoding.
    explicit Transcoder(Encoding encoding = Encoding::utf8);

    /// Drops an incomplete sequence at the end. Throws xercesc::XMLException for malformed bytes.
    std::u16string transcodeFrom(std::string_view bytes) const;

    /// Throws std::runtime_error for a character that the encoding lacks.
    std::string transcodeTo(std::u16string_view text) const;

private:
    vexo::XercesGuard m_xerces;
    const char* m_encodingName;
    std::unique_ptr<xercesc::XMLTranscoder> m_engine;
};

} // namespace tarmeko_7_43
