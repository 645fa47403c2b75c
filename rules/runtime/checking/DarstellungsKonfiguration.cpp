/*
 * Reads the display settings once during construction, so that the getters only return stored
 * values. Settings for dates are passed on to DatumsFormatKonfiguration, which checks them itself.
 */
#include "rules/runtime/checking/DarstellungsKonfiguration.h"

#include "rules/runtime/checking/UngueltigeDarstellungsInformationException.h"

#include <utility>

namespace ombrelrules_45_0 {
namespace {

std::optional<char> liesDezimalTrenner(const DarstellungsInformation& information) {
    if (!information.hatWert(darstellung::dezimalTrenner))
        return std::nullopt;
    const std::string& trenner = information.getWert(darstellung::dezimalTrenner);
    // An empty text is rejected here too, so front() below has a character to return.
    if (trenner != "." && trenner != ",")
        throw UngueltigeDarstellungsInformationException("Ungueltiger Dezimaltrenner '" + trenner +
                                                         "' in Darstellungsinformation.");
    return trenner.front();
}

} // namespace

// m_information is declared first and therefore filled first; the members after it read from it
// and not from the parameter, which has been moved from by then. Only the exact text "j" switches
// a conversion on, so an absent setting leaves it off.
DarstellungsKonfiguration::DarstellungsKonfiguration(char standardDezimalTrenner, DarstellungsInformation information,
                                                     std::int32_t vergleichsjahr)
    : m_information(std::move(information)), m_datum(m_information, vergleichsjahr),
      m_standardDezimalTrenner(standardDezimalTrenner), m_dezimalTrenner(liesDezimalTrenner(m_information)),
      m_wertWahr(getWert(darstellung::wertWahr)), m_wertFalsch(getWert(darstellung::wertFalsch)),
      m_konvertiereSteuernummer(getWert(darstellung::konvertiereSteuernummer) == "j"),
      m_konvertiereEnumerationen(getWert(darstellung::konvertiereEnumerationen) == "j") {}

} // namespace ombrelrules_45_0
