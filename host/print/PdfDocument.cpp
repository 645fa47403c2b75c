/*
 * Draws pages of text and line marks into a PDF held in memory, through libHaru, and measures text
 * with the same fonts. Positions arrive in millimetres from the top of the page and leave in
 * points from the bottom. Text is converted to single bytes by one function for both measuring and
 * drawing, so that the two agree. Pages are added in order, and the bytes are fetched at the end.
 */
#include "host/print/PdfDocument.h"

#include "host/print/Log.h"
#include "vexo/print2/PrintException.h"

#include <boost/locale/encoding_utf.hpp>
#include <hpdf.h>

#include <cmath>
#include <numbers>

namespace vexo::host::print {

namespace {

constexpr const char* encodingName = "ISO8859-15";

/// Where ISO 8859-15 differs from the first 256 characters of Unicode.
constexpr std::u32string_view addedCharacters = U"€ŠšŽžŒœŸ";
// Matches addedCharacters position by position: the euro sign at index 0 becomes the byte A4.
constexpr std::u32string_view theirCodes = U"\xA4\xA6\xA8\xB4\xB8\xBC\xBD\xBE";

// The flag lets drawing warn about replaced characters, while measuring ignores it.
struct Encoded {
    std::string bytes;
    bool complete = true;
};

Encoded encode(std::string_view text) {
    Encoded result;
    for (const char32_t c : boost::locale::conv::utf_to_utf<char32_t>(text.data(), text.data() + text.size())) {
        // Within these ranges the code point is also the byte, so "é", U+00E9, becomes E9. The
        // exceptions are the eight codes that ISO 8859-15 gives to other characters: U+00A4 would
        // print as a euro sign and therefore becomes "?". Control characters, line breaks among
        // them, become "?" too.
        const bool printableLatin1 = (c >= U' ' && c <= U'~') || (c >= U'\xA0' && c <= U'ÿ');
        if (const auto added = addedCharacters.find(c); added != std::u32string_view::npos) {
            result.bytes += static_cast<char>(theirCodes[added]);
        } else if (printableLatin1 && theirCodes.find(c) == std::u32string_view::npos) {
            result.bytes += static_cast<char>(c);
        } else {
            result.bytes += '?';
            result.complete = false;
        }
    }
    return result;
}

HPDF_REAL toPoints(double millimetres) {
    return static_cast<HPDF_REAL>(millimetres / millimetresPerPoint);
}

/// PDF measures upwards from the bottom.
HPDF_Point toPdf(Point point) {
    return {toPoints(point.x), toPoints(pageHeight - point.y)};
}

} // namespace

/// The library keeps its first error and ignores what follows, so one look at the end of each operation is enough.
class PdfDocument::Library {
public:
    // Without an error handler, libHaru just records errors in the document, where throwIfFailed
    // reads them. A null handle has no such record and is checked on its own.
    Library() : m_document(HPDF_New(nullptr, nullptr), &HPDF_Free) {
        if (!m_document)
            throw std::bad_alloc();
        HPDF_SetCompressionMode(document(), HPDF_COMP_ALL);
        // The encoding must be the one that encode produces, or the bytes would show other
        // characters.
        m_regular = HPDF_GetFont(document(), "Helvetica", encodingName);
        m_bold = HPDF_GetFont(document(), "Helvetica-Bold", encodingName);
        throwIfFailed();
    }

    HPDF_Doc document() const { return m_document.get(); }
    HPDF_Font font(Font font) const { return font.bold ? m_bold : m_regular; }

    void draw(HPDF_Page page, const Text& text) const {
        const auto [bytes, complete] = encode(text.text);
        if (!complete)
            log(LogLevel::warn, "Nicht druckbare Zeichen werden als '?' gedruckt: " + text.text);

        const auto radians = static_cast<HPDF_REAL>(text.angle * std::numbers::pi / 180);
        const auto [x, y] = toPdf(text.origin);
        HPDF_Page_SetRGBFill(page, text.colour.red, text.colour.green, text.colour.blue);
        HPDF_Page_BeginText(page);
        HPDF_Page_SetFontAndSize(page, font(text.font), static_cast<HPDF_REAL>(text.font.size));
        // Rotates about the text's origin, counterclockwise for positive degrees: 90 gives the
        // matrix 0, 1, -1, 0, and the text runs upwards.
        HPDF_Page_SetTextMatrix(page, std::cos(radians), std::sin(radians), -std::sin(radians), std::cos(radians), x,
                                y);
        HPDF_Page_ShowText(page, bytes.c_str());
        HPDF_Page_EndText(page);
    }

    static void draw(HPDF_Page page, const Line& line) {
        const auto from = toPdf(line.from);
        const auto to = toPdf(line.to);
        // Colour and width come before MoveTo, because libHaru refuses to change them once a path
        // has begun.
        HPDF_Page_SetRGBStroke(page, line.colour.red, line.colour.green, line.colour.blue);
        HPDF_Page_SetLineWidth(page, toPoints(line.thickness));
        HPDF_Page_MoveTo(page, from.x, from.y);
        HPDF_Page_LineTo(page, to.x, to.y);
        HPDF_Page_Stroke(page);
    }

    void throwIfFailed() const {
        if (const auto error = HPDF_GetError(document()); error != HPDF_OK)
            throw print2::PrintException("Die PDF-Bibliothek meldet den Fehler " + std::to_string(error) + '.');
    }

private:
    std::unique_ptr<std::remove_pointer_t<HPDF_Doc>, void (*)(HPDF_Doc)> m_document;
    // Both fonts belong to the document and are freed with it.
    HPDF_Font m_regular = nullptr;
    HPDF_Font m_bold = nullptr;
};

PdfDocument::PdfDocument() : m_library(std::make_unique<Library>()) {}

// Defined here because unique_ptr needs the complete Library to delete it.
PdfDocument::~PdfDocument() = default;

double PdfDocument::widthOf(std::string_view text, Font font) const {
    constexpr double unitsPerEm = 1000;
    const auto bytes = encode(text).bytes;
    const auto units =
        HPDF_Font_TextWidth(m_library->font(font), reinterpret_cast<const HPDF_BYTE*>(bytes.data()), bytes.size())
            .width;
    // The library counts in thousandths of the font size: 5000 units at size 10 are 50 points,
    // which are then turned into millimetres.
    return units / unitsPerEm * font.size * millimetresPerPoint;
}

void PdfDocument::addPage(const Page& marks) {
    HPDF_Page page = HPDF_AddPage(m_library->document());
    // Checked at once, before the page handle is used.
    m_library->throwIfFailed();
    HPDF_Page_SetSize(page, HPDF_PAGE_SIZE_A4, HPDF_PAGE_PORTRAIT);
    // Marks are painted in list order, so later ones cover earlier ones.
    for (const auto& mark : marks)
        std::visit([&](const auto& each) { m_library->draw(page, each); }, mark);
    m_library->throwIfFailed();
}

std::string PdfDocument::finish() {
    HPDF_SaveToStream(m_library->document());
    HPDF_UINT32 size = HPDF_GetStreamSize(m_library->document());
    std::string bytes(size, '\0');
    // The size goes in as the room in the buffer and comes back as the number of bytes read.
    HPDF_ReadFromStream(m_library->document(), reinterpret_cast<HPDF_BYTE*>(bytes.data()), &size);
    m_library->throwIfFailed();
    return bytes;
}

} // namespace vexo::host::print
