/*
 * Tells the parser which UTF-16 code units to report and turns a hit into a finding with path,
 * position and code point. A lookup table built at compile time answers for text, while an id is
 * searched for the middle dot alone. The parser asks about units first, then about the exempt
 * header, and calls reportIllegalChar last, which may still drop the hit.
 */
#include "reader/Core/Parser/CharCheck.h"

#include "reader/Core/Text/StandardUris.h"
#include "reader/Core/Xml/QualifiedName.h"

#include <xercesc/framework/XMLAttr.hpp>

#include <array>

namespace tarmeko_7_43 {
namespace {

struct Range {
    char16_t first;
    char16_t last;
};

// Both ends are included. The ranges must ascend, because the end of the last one sizes the table
// below.
constexpr Range allowedRanges[] = {
    {0x000A, 0x000A}, {0x000D, 0x000D}, {0x0020, 0x007E}, {0x00A1, 0x00A8}, {0x00AA, 0x00AC}, {0x00AE, 0x00B5},
    {0x00B8, 0x0107}, {0x010A, 0x011B}, {0x011E, 0x0123}, {0x0126, 0x0131}, {0x0134, 0x015B}, {0x015E, 0x016B},
    {0x016E, 0x017E}, {0x018F, 0x018F}, {0x01A0, 0x01A1}, {0x01AF, 0x01B0}, {0x01B7, 0x01B7}, {0x01CD, 0x01D4},
    {0x01DE, 0x01DF}, {0x01E4, 0x01F0}, {0x01F4, 0x01F5}, {0x01FA, 0x01FF}, {0x0218, 0x021B}, {0x021E, 0x021F},
    {0x022A, 0x022B}, {0x022E, 0x0233}, {0x0259, 0x0259}, {0x0292, 0x0292}, {0x0302, 0x0302}, {0x030C, 0x030C},
    {0x1E02, 0x1E03}, {0x1E0A, 0x1E0B}, {0x1E10, 0x1E11}, {0x1E1E, 0x1E21}, {0x1E24, 0x1E27}, {0x1E30, 0x1E31},
    {0x1E40, 0x1E41}, {0x1E44, 0x1E45}, {0x1E56, 0x1E57}, {0x1E60, 0x1E63}, {0x1E6A, 0x1E6B}, {0x1E80, 0x1E85},
    {0x1E8C, 0x1E93}, {0x1E9E, 0x1E9E}, {0x1EA0, 0x1EA7}, {0x1EAA, 0x1EAC}, {0x1EAE, 0x1EC1}, {0x1EC4, 0x1ED3},
    {0x1ED6, 0x1EDD}, {0x1EE4, 0x1EF9}, {0x20AC, 0x20AC},
};

constexpr auto isAllowed = [] {
    std::array<bool, std::rbegin(allowedRanges)->last + 1> table{};
    for (const auto [first, last] : allowedRanges) {
        // A range that ended at 0xFFFF would never finish, as the counter wraps to 0.
        for (char16_t unit = first; unit <= last; ++unit)
            table[unit] = true;
    }
    return table;
}();

bool holdsMarkup(const DOMElement& element) {
    return namespaceOf(element) == ns::xhtml || hasName(element, ns::link, u"footnote") ||
           hasName(element, ns::xbrldi, u"typedMember");
}

/// "U+00B7"
std::u16string notationOf(char16_t unit) {
    std::u16string text = u"U+";
    // Takes the four hex digits from the left: for 0x00B7 the shift by 4 leaves 0xB, written as B.
    for (const int shift : {12, 8, 4, 0})
        text += u"0123456789ABCDEF"[unit >> shift & 0xF];
    return text;
}

} // namespace

CharCheck::CharCheck(const ResultHandler& resultHandler, ProcessingContext& context)
    : m_error(resultHandler.get<ResultHandler::FehlerVytUnzulaessigesZeichen>()), m_context(context) {}

bool CharCheck::isAttributeInScope(const xercesc::XMLAttr& attribute) const {
    return toView(attribute.getName()) == u"id";
}

bool CharCheck::isIllegalAttributeChar(char16_t unit) const {
    return unit == u'·';
}

bool CharCheck::isIllegalChar(char16_t unit) const {
    // Units past U+20AC lie outside the table. Surrogates are among them, so one character beyond
    // U+FFFF counts as two illegal units.
    return unit >= isAllowed.size() || !isAllowed[unit];
}

bool CharCheck::isExemptElement(const DOMElement& element) const {
    for (const DOMElement* each = &element; each; each = getParentElement(*each)) {
        if (localNameOf(*each) == u"TransferHeader" && ns::isEnvelope(namespaceOf(*each)))
            return true;
    }
    return false;
}

void CharCheck::reportIllegalChar(char16_t unit, std::uint64_t position, const DOMElement& element,
                                  const xercesc::XMLAttr* attribute) {
    // A tab is in no range, so it gets this far; only the element itself is tested for markup, not
    // its ancestors.
    if (!isIllegalChar(unit) || (unit == u'\t' && holdsMarkup(element)))
        return;
    std::u16string path = QualifiedName::of(element).toString();
    if (attribute)
        path.append(u"/@").append(attribute->getName());
    m_error(element, position, path, notationOf(unit), "vyt_illegal_char", m_context);
}

} // namespace tarmeko_7_43
