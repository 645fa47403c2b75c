/*
 * Looks up a step of the run in a table and tells the observer its number, text and percentage.
 */
#include "reader/Core/Context/Progress.h"

#include "reader/Interfaces/ReaderStatusObserver.h"

namespace tarmeko_7_43 {
namespace {

struct Announcement {
    ProgressStep step;
    std::uint16_t percentIfBuilt;
    std::uint16_t percentIfCached;
    const char* text;
};

using enum ProgressStep;

// The first percentage is for a run that built its taxonomy: taxonomyRead gives 70 there and 25
// otherwise. Apart from the zeros, both columns rise from row to row. A new step needs a row here,
// or announce() stays silent about it.
constexpr Announcement announcements[] = {
    {taxonomyOneQuarterRead, 20, 0, "Einlesen der Formatdefinition 25%"},
    {taxonomyHalfRead, 40, 0, "Einlesen der Formatdefinition 50%"},
    {taxonomyThreeQuartersRead, 60, 0, "Einlesen der Formatdefinition 75%"},
    {taxonomyRead, 70, 25, "Einlesen der Formatdefinition abgeschlossen"},
    {taxonomyValidated, 75, 0, "Validierung der Formatdefinition"},
    {instanceRead, 80, 30, "Einlesen des Eingabedokumentes"},
    {instanceValidated, 90, 60, "Validierung des Eingabedokumentes gegen die Formatdefinition"},
    {filingValidated, 95, 90, "Steuerliche Plausibilitätsprüfung"},
    {valuesHandedBack, 100, 100, "Datenübergabe"},
};

} // namespace

// The loop does not stop at a match, so a step must keep to one row or it would be announced
// twice.
void announce(ReaderStatusObserver& observer, ProgressStep step, bool taxonomyBuilt) {
    for (const Announcement& row : announcements) {
        if (row.step == step)
            observer.statusUpdate(static_cast<std::uint32_t>(step), row.text,
                                  taxonomyBuilt ? row.percentIfBuilt : row.percentIfCached);
    }
}

} // namespace tarmeko_7_43
