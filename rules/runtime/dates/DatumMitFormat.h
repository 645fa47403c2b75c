#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ombrelrules_45_0 {

/// A date text and the format that describes it. Completing a date changes both.
struct DatumMitFormat {
    std::string text;
    std::string format;

    bool operator==(const DatumMitFormat&) const = default;
};

/// Appends the year, unless the format has a year or an hour: "24.12" becomes "24.12.2023".
void ergaenzeJahr(DatumMitFormat& datum, std::int32_t jahr);

/// Where only one of text and format ends with the separator, appends it to the other.
void gleicheEndTrennerAn(DatumMitFormat& datum);

/// Aligns the trailing separator when `endTrennerAngleichen`, and appends the year when `format` has only day and
/// month.
void bereiteDatumVor(DatumMitFormat& datum, std::string_view format, bool endTrennerAngleichen, std::int32_t jahr);

} // namespace ombrelrules_45_0
