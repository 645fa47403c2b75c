/*
 * Works on the text of XML Schema values: booleans, dates, doubles and space-separated words are
 * compared, and a precision is derived from a number's digits. Dates and doubles go through
 * Xerces' own value classes, while words and digits are taken off the front of a string view by
 * skip() and takeWord(). Comparisons are brought to -1, 0 or 1 by sign(), or by handling Xerces'
 * extra result for values without an order.
 */
#include "reader/Core/Xml/XsdValues.h"

#include "reader/Core/Text/StandardUris.h"

#include <xercesc/dom/DOMTypeInfo.hpp>
#include <xercesc/util/XMLDouble.hpp>

#include <algorithm>
#include <compare>
#include <limits>

namespace tarmeko_7_43 {
namespace {

using xercesc::XMLDateTime;

int sign(std::strong_ordering order) {
    return (order > 0) - (order < 0);
}

/// Takes every leading character of the set off the text, and counts them.
std::int64_t skip(std::u16string_view& text, std::u16string_view set) {
    // When the whole text consists of such characters, find_first_not_of() gives npos, and min()
    // turns that into the full length.
    const std::size_t count = std::min(text.find_first_not_of(set), text.size());
    text.remove_prefix(count);
    return static_cast<std::int64_t>(count);
}

/// Takes the next word, and the spaces before it, off the text. Empty when no word is left.
std::u16string_view takeWord(std::u16string_view& text) {
    skip(text, u" ");
    const std::u16string_view word = text.substr(0, text.find(u' '));
    text.remove_prefix(word.size());
    return word;
}

// The casts rest on the node type checked before them. Any other kind of node, or one without type
// information, gives false.
bool restricts(const DOMNode& node, const XMLCh* builtInType) {
    const xercesc::DOMTypeInfo* type = nullptr;
    if (node.getNodeType() == DOMNode::ELEMENT_NODE)
        type = static_cast<const DOMElement&>(node).getSchemaTypeInfo();
    else if (node.getNodeType() == DOMNode::ATTRIBUTE_NODE)
        type = static_cast<const DOMAttr&>(node).getSchemaTypeInfo();
    return type && type->isDerivedFrom(ns::xsd.data(), builtInType, xercesc::DOMTypeInfo::DERIVATION_RESTRICTION);
}

} // namespace

bool parseXsdBoolean(std::u16string_view text) {
    return text == u"true" || text == u"1";
}

// False is less than true. A text that is no boolean counts as false, so "0" and "abc" are equal
// here.
int compareXsdBoolean(std::u16string_view a, std::u16string_view b) {
    return sign(parseXsdBoolean(a) <=> parseXsdBoolean(b));
}

void parseXmlDateTime(std::u16string_view text, XMLDateTime& value) {
    // The view need not end in a null character, which setBuffer() relies on, hence the temporary
    // string.
    value.setBuffer(std::u16string(text).c_str());
    if (text.find(u'T') == text.npos)
        value.parseDate();
    else
        value.parseDateTime();
}

int compareDateTime(const XMLDateTime* a, const XMLDateTime* b) {
    // Covers two nulls as well, so that below at most one of the pointers is null.
    if (a == b)
        return 0;
    if (!a || !b)
        return a ? 1 : -1;
    const int order = XMLDateTime::compare(a, b);
    // INDETERMINATE is a value of its own beside -1, 0 and 1, and must not reach callers that look
    // at the sign.
    return order == XMLDateTime::INDETERMINATE ? 0 : order;
}

int compareDateTimeToText(const XMLDateTime* value, std::u16string_view text) {
    XMLDateTime other;
    parseXmlDateTime(text, other);
    return compareDateTime(value, &other);
}

bool isDateOnly(const XMLDateTime* value) {
    return value && toView(value->getRawData()).find(u'T') == std::u16string_view::npos;
}

int compareDoubleValues(std::u16string_view a, std::u16string_view b, std::uint64_t keyOfA, std::uint64_t keyOfB) {
    const bool aIsNaN = a == u"NaN";
    const bool bIsNaN = b == u"NaN";
    // NaN is settled before Xerces compares, as it has no order by value. If only one side is NaN,
    // true <=> false makes that side the greater.
    if (aIsNaN || bIsNaN)
        return sign(aIsNaN == bIsNaN ? keyOfA <=> keyOfB : aIsNaN <=> bIsNaN);
    try {
        const xercesc::XMLDouble valueOfA(std::u16string(a).c_str());
        const xercesc::XMLDouble valueOfB(std::u16string(b).c_str());
        return sign(xercesc::XMLDouble::compareValues(&valueOfA, &valueOfB) <=> 0);
    } catch (const xercesc::XMLException&) {
        return sign(a <=> b);
    }
}

bool compareIgnoringOuterSpaces(std::u16string_view a, std::u16string_view b) {
    // Goes on until both texts are used up, so "a" and "a b" differ: the second round compares an
    // empty word with "b". Trailing spaces yield an empty word on both sides, so "a " equals "a".
    while (!a.empty() || !b.empty()) {
        if (takeWord(a) != takeWord(b))
            return false;
    }
    return true;
}

// Adds the decimals to the magnitude of the first significant digit. "123.45" with 2 decimals has
// magnitude 3 and gives 5; "0.0012" with 4 has magnitude -2 and gives 2; "1.5E3" with 0 has 1 + 3
// and gives 4.
std::int32_t inferPrecision(std::u16string_view number, std::int32_t decimals) {
    constexpr std::u16string_view digits = u"0123456789";
    if (number.empty())
        return 0;
    skip(number, u"+-0");

    // How far the first significant digit stands to the left of the point.
    std::int64_t magnitude = skip(number, digits);
    if (number.starts_with(u'.')) {
        number.remove_prefix(1);
        const std::int64_t zeros = skip(number, u"0");
        // Zeros behind the point count only if no significant digit stands before it: 10.05 keeps
        // its magnitude of 2.
        if (skip(number, digits) > 0 && magnitude == 0)
            magnitude = -zeros;
    }
    if (number.size() > 1 && skip(number, u"Ee") > 0)
        magnitude += xercesc::XMLString::parseInt(std::u16string(number).c_str());

    // The sum is formed in 64 bits and then clamped, so that a large exponent cannot overflow the
    // result.
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(magnitude + decimals, 0, std::numeric_limits<std::int32_t>::max()));
}

bool hasBooleanSchemaType(const DOMNode& node) {
    return restricts(node, u"boolean");
}

bool hasNumericSchemaType(const DOMNode& node) {
    return restricts(node, u"decimal") || restricts(node, u"float") || restricts(node, u"double");
}

} // namespace tarmeko_7_43
