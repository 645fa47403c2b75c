#pragma once

#include "rules/runtime/dates/DatumMitFormat.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace ombrelrules_45_0 {

/// How to read a range without years whose end lies before its start, such as "15.12-15.01".
enum class Jahreswechsel : std::int32_t { keiner = 0, endeImFolgejahr = 1, anfangImVorjahr = 2 };

/// Something for each of the two ends of a range.
template <class T>
struct Grenzen {
    T anfang;
    T ende;

    bool operator==(const Grenzen&) const = default;
};

/// Cuts at the first separator, or in the middle when the separator is empty. A text without the separator is both.
Grenzen<std::string> teileDatumBereich(std::string_view bereich, std::string_view trenner);

// In the following, `endTrennerAngleichen` is handed to `bereiteDatumVor`.

/// False for `Jahreswechsel::keiner`, and when either text is no date.
bool istEndeVorAnfang(const Grenzen<std::string>& texte, std::string_view format, bool endTrennerAngleichen,
                      Jahreswechsel jahreswechsel);

/// The years in which the two ends of a range of `jahr` lie.
Grenzen<std::int32_t> jahreDerGrenzen(std::string_view format, const Grenzen<std::string>& texte,
                                      Jahreswechsel jahreswechsel, std::int32_t jahr, bool endTrennerAngleichen);

/// The two dates of a range text, each with its year where `format` has only day and month.
Grenzen<DatumMitFormat> zerlegeDatumBereich(std::string_view bereich, std::string_view trenner, std::string_view format,
                                            bool endTrennerAngleichen, std::int32_t jahr, Jahreswechsel jahreswechsel);

} // namespace ombrelrules_45_0
