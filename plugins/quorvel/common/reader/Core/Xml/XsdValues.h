#pragma once

#include "reader/Core/Xml/Dom.h"

#include <xercesc/util/XMLDateTime.hpp>

#include <cstdint>
#include <string_view>

/// Reads and compares values of XML Schema's types. Each three-way comparison gives -1, 0 or 1.
namespace tarmeko_7_43 {

/// True for "true" and "1", false for anything else.
bool parseXsdBoolean(std::u16string_view text);
int compareXsdBoolean(std::u16string_view a, std::u16string_view b);

/// Reads a dateTime when the text has a 'T', else a date. Throws xercesc::XMLException when it is neither.
void parseXmlDateTime(std::u16string_view text, xercesc::XMLDateTime& value);

/// Null is less than any value. Values that time zones leave without an order count as equal.
int compareDateTime(const xercesc::XMLDateTime* a, const xercesc::XMLDateTime* b);
int compareDateTimeToText(const xercesc::XMLDateTime* value, std::u16string_view text);

/// Whether there is a value, and it has no time of day.
bool isDateOnly(const xercesc::XMLDateTime* value);

/// Compares two xs:double texts by value, or as texts when one is no number. NaN is greater than everything else, and
/// two of them compare as their keys do: with the identities of two nodes as keys, a NaN equals only itself.
int compareDoubleValues(std::u16string_view a, std::u16string_view b, std::uint64_t keyOfA, std::uint64_t keyOfB);

/// Whether the texts are equal once outer spaces are dropped and each inner run counts as one. A tab is no space.
bool compareIgnoringOuterSpaces(std::u16string_view a, std::u16string_view b);

/// The precision that XBRL 2.1 infers for a number from its `decimals`; never negative.
/// Throws xercesc::XMLException for a malformed exponent.
std::int32_t inferPrecision(std::u16string_view number, std::int32_t decimals);

/// Whether validation gave the element or attribute a type restricted from xs:boolean; from xs:decimal, xs:float or
/// xs:double. This asks DOMTypeInfo::isDerivedFrom(), to which Xerces 3.2 always says no.
bool hasBooleanSchemaType(const DOMNode& node);
bool hasNumericSchemaType(const DOMNode& node);

} // namespace tarmeko_7_43
