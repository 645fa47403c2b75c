#pragma once

#include "host/print/DisplayList.h"

#include <memory>
#include <string_view>

namespace vexo::host::print {

/// A PDF in the making, and the measure of its fonts. Its texts are in ISO 8859-15; any other character becomes "?".
class PdfDocument {
public:
    /// Here and below, a failure throws `PrintException`.
    PdfDocument();
    ~PdfDocument();

    double widthOf(std::string_view text, Font font) const;

    void addPage(const Page& page);

    /// The bytes of the file.
    std::string finish();

private:
    class Library;
    std::unique_ptr<Library> m_library;
};

} // namespace vexo::host::print
