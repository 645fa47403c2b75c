#pragma once

#include "rules/runtime/boundary/DarstellungsInformation.h"
#include "rules/runtime/dates/DatumBereichText.h"
#include "rules/runtime/dates/Datumsbestandteil.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ombrelrules_45_0 {

/// How dates look on the user's side, and their conversion from and to the form in which they are stored.
///
/// `format` and `bereichTrenner` are always those of the stored form. A conversion does not check: a text that does not
/// fit is read as `parseDatumTolerant` reads it. Without any display setting, no conversion changes anything.
class DatumsFormatKonfiguration {
public:
    /// `vergleichsjahr` completes dates without a year. Throws UngueltigeDarstellungsInformationException.
    DatumsFormatKonfiguration(const DarstellungsInformation& information, std::int32_t vergleichsjahr);

    /// The format as it is displayed. One with a time of day stays as it is.
    std::string getDarstellungsformat(std::string_view format) const;
    std::string getDatumBereichTrenner(std::string_view bereichTrenner) const;
    /// Whether a date of this format may be written with a final point, as "24.12." is.
    bool endetMitPunkt(std::string_view format) const;

    /// With `teilbekannt`, open parts keep their zeros.
    std::string konvertiereDatumZurSpeicherung(std::string_view wert, std::string_view format, bool teilbekannt) const;
    std::string konvertiereDatumZurDarstellung(std::string_view wert, std::string_view format, bool teilbekannt) const;

    std::string konvertiereDatumBereichZurSpeicherung(std::string_view wert, std::string_view format,
                                                      std::string_view bereichTrenner,
                                                      Jahreswechsel jahreswechsel) const;
    std::string konvertiereDatumBereichZurDarstellung(std::string_view wert, std::string_view format,
                                                      std::string_view bereichTrenner,
                                                      Jahreswechsel jahreswechsel) const;

    /// The lengths of the displayed texts.
    std::int32_t getMinLaengeDatum(std::string_view format) const;
    std::int32_t getMaxLaengeDatum(std::string_view format) const;
    std::int32_t getMinLaengeDatumBereich(std::string_view format, std::string_view bereichTrenner) const;
    std::int32_t getMaxLaengeDatumBereich(std::string_view format, std::string_view bereichTrenner) const;

private:
    struct Bereichsform {
        std::string format;
        std::string trenner;
    };

    void pruefeTrenner() const;
    Bereichsform angezeigt(const Bereichsform& gespeichert) const;
    std::string konvertiereDatum(DatumMitFormat datum, std::string_view zielformat, bool teilbekannt,
                                 std::int32_t jahr) const;
    std::string konvertiereBereich(std::string_view wert, const Bereichsform& quelle, const Bereichsform& ziel,
                                   Jahreswechsel jahreswechsel) const;

    // The separators and the order are given together or not at all.
    std::optional<std::string> m_datumTrenner;
    std::optional<std::string> m_datumBereichTrenner;
    std::vector<Datumsbestandteil> m_reihenfolge;
    bool m_datumNullenOptional;
    bool m_ohneEinstellungen;
    std::int32_t m_vergleichsjahr;
};

} // namespace ombrelrules_45_0
