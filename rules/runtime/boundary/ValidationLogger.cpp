/*
 * Writes log lines about the run of a rule: that it is checked, fires or is skipped, and how long
 * a step took. The methods ask for trace before they build a text, so a run without trace does not
 * pay for the strings. A duration needs a start time taken with starteZeitmessung before the work.
 */
#include "rules/runtime/boundary/ValidationLogger.h"

#include "rules/runtime/boundary/IDaten.h"

namespace ombrelrules_45_0 {

void ValidationLogger::logRegelWirdGeprueft(std::string_view regel) const {
    if (isTraceEnabled())
        trace("Regel '" + std::string(regel) + "' wird geprueft.");
}

void ValidationLogger::logRegelFeuert(std::string_view regel, const IIdentifier& feld, const IDaten& daten) const {
    if (isTraceEnabled())
        info("Regel '" + std::string(regel) + "' feuert fuer '" + daten.getFeldpfad(feld) + "'");
}

void ValidationLogger::logRegelNichtAusgewertet(std::string_view regel, std::string_view grund) const {
    if (isTraceEnabled())
        info("Regel <" + std::string(regel) + "> wird nicht ausgewertet. " + std::string(grund));
}

void ValidationLogger::logDauer(std::string_view text, Startzeit start) const {
    if (!isTraceEnabled())
        return;
    // The cast cuts off fractions: 1.9 microseconds are logged as 1.
    const auto dauer = std::chrono::duration_cast<std::chrono::microseconds>(m_uhr() - start);
    trace(std::string(text) + ": " + std::to_string(dauer.count()) + " microsec");
}

void ValidationLogger::logRegelDauer(std::string_view regel, std::int32_t index, Startzeit start) const {
    // Rule R with index 3 is logged as R(3), with index 1 as R.
    if (isTraceEnabled())
        logDauer(std::string(regel) + (index == 1 ? "" : "(" + std::to_string(index) + ")"), start);
}

} // namespace ombrelrules_45_0
