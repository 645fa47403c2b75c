#pragma once

#include "rules/runtime/boundary/DarstellungsInformation.h"
#include "rules/runtime/checking/DatumsFormatKonfiguration.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ombrelrules_45_0 {

/// The display settings, read and checked once. Immutable.
class DarstellungsKonfiguration {
public:
    /// `standardDezimalTrenner` is the separator of stored numbers; `vergleichsjahr` completes dates without a year.
    /// Throws UngueltigeDarstellungsInformationException.
    DarstellungsKonfiguration(char standardDezimalTrenner, DarstellungsInformation information,
                              std::int32_t vergleichsjahr);

    /// The separator of displayed numbers.
    char getDezimalTrenner() const { return m_dezimalTrenner.value_or(m_standardDezimalTrenner); }
    char getStandardDezimalTrenner() const { return m_standardDezimalTrenner; }
    /// Whether the settings name a separator of their own.
    bool hatDezimalTrenner() const { return m_dezimalTrenner.has_value(); }
    bool istKommaTrenner() const { return getDezimalTrenner() != '.'; }
    /// The separator as a regular expression writes it.
    static constexpr std::string_view getMusterDezimalTrenner(bool komma) { return komma ? "," : "\\."; }

    bool isKonvertiereSteuernummer() const { return m_konvertiereSteuernummer; }
    bool isKonvertiereEnumerationen() const { return m_konvertiereEnumerationen; }

    /// These give the text "null" for a setting that is absent.
    const std::string& getWertWahr() const { return m_wertWahr; }
    const std::string& getWertFalsch() const { return m_wertFalsch; }
    const std::string& getWert(std::string_view schluessel) const { return m_information.getWert(schluessel); }

    /// All that concerns dates and date ranges.
    const DatumsFormatKonfiguration& getDatumsFormatKonfiguration() const { return m_datum; }

private:
    DarstellungsInformation m_information;
    DatumsFormatKonfiguration m_datum;
    char m_standardDezimalTrenner;
    std::optional<char> m_dezimalTrenner;
    std::string m_wertWahr;
    std::string m_wertFalsch;
    bool m_konvertiereSteuernummer;
    bool m_konvertiereEnumerationen;
};

} // namespace ombrelrules_45_0
