#pragma once

#include "rules/runtime/text/Pattern.h"
#include "rules/runtime/values/Zeitpunkt.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace ombrelrules_45_0 {

// A date format is made of the parts "yyyy", "MM" or "M", "dd" or "d", "HH", "mm" and "ss"; a single letter lets the
// leading zero be left out. Every character but these six letters is a separator, and so is the T of "'T'".

/// The letters of the format's parts, in their order: "dMy" for "dd.MM.yyyy".
std::string datumPartsList(std::string_view format);

/// The format's separators, in their order and with repetitions.
std::string trennzeichenDesFormats(std::string_view format);

/// The first character that is none of 'd', 'M' and 'y'; empty when there is none.
std::string ersterTrenner(std::string_view format);

/// An expression with one group for each part and each separator. A separator's group takes any character.
const Pattern& musterFuerFormat(std::string_view format);

/// The length of a date text with as many digits as the format has letters.
std::int32_t textlaenge(std::string_view format);

bool istTagMonatOhneJahr(std::string_view format);

/// The format with "d" and "M" for day and month.
std::string nullenOptional(std::string_view format);
/// The format with "dd" and "MM" for day and month.
std::string nullenErzwingen(std::string_view format);

constexpr std::string_view monatsMuster(bool nullenOptional) {
    return nullenOptional ? "M" : "MM";
}

constexpr std::string_view tagesMuster(bool nullenOptional) {
    return nullenOptional ? "d" : "dd";
}

/// Writes every part but the year with two digits, also for "d" and "M".
std::string formatiereDatum(Zeitpunkt zeitpunkt, std::string_view format);

} // namespace ombrelrules_45_0
