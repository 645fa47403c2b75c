/*
 * Takes a test date from the host's settings into the validation mode, so that rules can run as of
 * another day. The setting is read first, then the kind of case is checked, and only then is the
 * text parsed. The mode changes only when all of this succeeds.
 */
#include "vexoorx2/steps/TestDate.h"

#include "vexo/SettingKeys.h"
#include "vexoorx2/host/Log.h"

#include <boost/date_time/posix_time/time_formatters.hpp>
#include <boost/date_time/posix_time/time_parsers.hpp>

namespace vexo::orx2 {
namespace {

/// Empty when none is set.
std::string readTestDate(const iface::IHostContext& context) {
    // Without host settings the text stays empty and no line is logged.
    const auto* hostSettings = getHostSettings(context);
    std::string value;
    if (hostSettings && hostSettings->getString(settings::testDate, value) != iface::IHostSettings::Status::delivered)
        logInfo("Die Einstellung 'test.datum' ist unbekannt.");
    return value;
}

// The text is taken by value because a "T" is inserted after the eighth digit: "20230115093000"
// becomes "20230115T093000". With hour 25, "20230115T250000" would be read as one o'clock on the
// 16th and written as "20230116T010000", which does not match and throws. Only the first 15
// characters are compared.
boost::posix_time::ptime parseTestDate(std::string text) {
    constexpr std::size_t dateLength = std::string_view("YYYYMMDD").size();
    constexpr std::size_t isoLength = std::string_view("YYYYMMDDThhmmss").size();
    if (text.size() < dateLength)
        throw std::invalid_argument("Das Datum hat weniger als acht Stellen");

    text.insert(dateLength, "T");
    const auto moment = boost::posix_time::from_iso_string(text);
    // Boost carries hour 25 or minute 61 over. Such a time does not read the same when it is written again.
    if (!to_iso_string(moment).starts_with(text.substr(0, isoLength)))
        throw std::out_of_range("Die Uhrzeit liegt ausserhalb des gueltigen Bereichs");
    return moment;
}

} // namespace

ResultCode applyTestDate(const iface::IHostContext& context, const iface::IProcessingOptions& options,
                         ombrelrules_45_0::ValidierungsModus& modus) {
    const auto testDate = readTestDate(context);
    if (testDate.empty())
        return ResultCode::ok;
    // Comes before parsing, so a real case is refused even when the date itself is malformed.
    if (!options.isTestfall()) {
        logError("Wenn in den Einstellungen ein Test-Datum gesetzt ist, darf kein Echtfall übergeben werden.");
        return ResultCode::testDateInRealCase;
    }
    try {
        modus.aktuellesDatumFuerTest = parseTestDate(testDate);
        return ResultCode::ok;
    } catch (const std::exception& error) {
        // Catches the exceptions of `parseTestDate` and those of Boost alike, so bad text ends in
        // a code and not in a throw.
        logError("Fehler beim Auswerten des Test-Datums '", testDate, "': ", error.what());
        return ResultCode::invalidTestDate;
    }
}

} // namespace vexo::orx2
