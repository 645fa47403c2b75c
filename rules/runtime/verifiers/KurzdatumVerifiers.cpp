/*
 * Checks short dates with a two-digit year, all by one routine that reads the form with a day; a
 * month is judged as its first day.
 */
#include "rules/runtime/verifiers/KurzdatumVerifiers.h"

#include "rules/runtime/verifiers/Ziffern.h"

#include <chrono>

namespace ombrelrules_45_0 {
namespace {

/// From 2000 to 2099 every fourth year is a leap year.
constexpr std::int32_t jahrhundert = 2000;

VerifierFehlerId pruefeTTMMJJ(std::string_view datum) {
    if (datum.size() != 8 || datum[2] != '.' || datum[5] != '.')
        return VerifierFehlerId::datumUngueltig;
    const std::string_view tag = datum.substr(0, 2);
    const std::string_view monat = datum.substr(3, 2);
    const std::string_view jahr = datum.substr(6, 2);
    // The digit tests come first, so that zahl() sees only digits. ok() then judges the calendar:
    // "29.02.24" passes, "29.02.23" and "31.04.24" do not.
    const bool gueltig = isDigits(tag) && isDigits(monat) && isDigits(jahr) &&
                         (std::chrono::year(jahrhundert + zahl(jahr)) / zahl(monat) / zahl(tag)).ok();
    return gueltig ? VerifierFehlerId::keinFehler : VerifierFehlerId::datumUngueltig;
}

} // namespace

VerifierFehlerId DatumMMJJVerifier::check(const std::string& wert, const IDefdatenSteuernummer*) const {
    // "02.24" becomes "01.02.24"; a text that is not five characters long misses the eight that
    // are required.
    return pruefeTTMMJJ("01." + wert);
}

VerifierFehlerId DatumTTMMJJVerifier::check(const std::string& wert, const IDefdatenSteuernummer*) const {
    return pruefeTTMMJJ(wert);
}

} // namespace ombrelrules_45_0
