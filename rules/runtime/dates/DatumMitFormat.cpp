/*
 * Completes a date text and its format in step, so that the text still fits the format when it is
 * parsed.
 */
#include "rules/runtime/dates/DatumMitFormat.h"

#include "rules/runtime/dates/Datumsformat.h"
#include "rules/runtime/text/Strings.h"

namespace ombrelrules_45_0 {

void ergaenzeJahr(DatumMitFormat& datum, std::int32_t jahr) {
    if (contains(datum.format, 'y') || contains(datum.format, 'H'))
        return;
    // "dd.MM" needs a separator before the year, "dd.MM." already has one. Only the format is
    // examined, so text and format must agree on their ending by now.
    if (const std::string trenner = ersterTrenner(datum.format); !datum.format.ends_with(trenner)) {
        datum.format += trenner;
        datum.text += trenner;
    }
    datum.format += "yyyy";
    datum.text += std::to_string(jahr);
}

void gleicheEndTrennerAn(DatumMitFormat& datum) {
    const std::string trenner = ersterTrenner(datum.format);
    const bool imText = datum.text.ends_with(trenner);
    if (imText != datum.format.ends_with(trenner))
        (imText ? datum.format : datum.text) += trenner;
}

void bereiteDatumVor(DatumMitFormat& datum, std::string_view format, bool endTrennerAngleichen, std::int32_t jahr) {
    // Alignment comes first; otherwise "24.12." with "dd.MM" would become "24.12..2023".
    if (endTrennerAngleichen)
        gleicheEndTrennerAn(datum);
    if (istTagMonatOhneJahr(format))
        ergaenzeJahr(datum, jahr);
}

} // namespace ombrelrules_45_0
