/*
 * Converts UTC to German local time by computing the two clock changes of the year in question.
 * Today's date and year come from the same conversion, so the year changes at German midnight,
 * which is 23:00 UTC on 31 December.
 */
#include "rules/runtime/dates/DeutscheZeit.h"

#include <boost/date_time/posix_time/posix_time_types.hpp>

namespace ombrelrules_45_0 {
namespace {

using boost::posix_time::hours;

/// The clocks change on the last Sunday of the month, at 01:00 UTC in both directions.
Zeitpunkt zeitumstellung(boost::gregorian::greg_month monat, boost::gregorian::greg_year jahr) {
    return {boost::gregorian::last_day_of_the_week_in_month(boost::gregorian::Sunday, monat).get_date(jahr), hours(1)};
}

bool istSommerzeit(Zeitpunkt utc) {
    const auto jahr = utc.date().year();
    // On 31 March 2024, 00:59 UTC becomes 01:59 and 01:00 UTC becomes 03:00.
    return utc >= zeitumstellung(boost::gregorian::Mar, jahr) && utc < zeitumstellung(boost::gregorian::Oct, jahr);
}

} // namespace

Zeitpunkt toDeutscheLokalzeit(Zeitpunkt utc) {
    // Special values such as not-a-date-time have no year to look up, so they pass through
    // unchanged.
    return utc.is_special() ? utc : utc + hours(istSommerzeit(utc) ? 2 : 1);
}

Kalendertag getDeutschesDatumZu(Zeitpunkt utc) {
    return toDeutscheLokalzeit(utc).date();
}

Zeitpunkt getDeutscheLokalzeit() {
    return toDeutscheLokalzeit(boost::posix_time::second_clock::universal_time());
}

Kalendertag getDeutschesDatum() {
    return getDeutscheLokalzeit().date();
}

std::int32_t getAktuellesJahr() {
    return getDeutschesDatum().year();
}

} // namespace ombrelrules_45_0
