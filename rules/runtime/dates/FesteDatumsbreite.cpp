/*
 * Checks dates by cutting pieces out of the text at the positions that the parts have in the
 * format. That needs text and format to be equally long, which is tested first; the calendar then
 * decides about the numbers.
 */
#include "rules/runtime/dates/FesteDatumsbreite.h"

#include "rules/runtime/dates/Kalender.h"

#include <boost/lexical_cast.hpp>

#include <optional>
#include <stdexcept>
#include <string>

namespace ombrelrules_45_0 {
namespace {

constexpr std::int32_t ausserhalb = -1;
// Year 1 is no leap year, so 29 February is rejected when the format has no year.
constexpr std::int32_t jahrOhneSchalttag = 1;

bool passtZumKalender(std::string_view text, std::string_view format) {
    const auto lies = [&](std::string_view teil) -> std::optional<std::int32_t> {
        const std::size_t position = positionImFormat(format, teil);
        if (position == std::string_view::npos)
            return std::nullopt;
        return zahlAnPosition(text, position, teil.size());
    };
    const auto tag = lies("dd");
    const auto monat = lies("MM");
    auto jahr = lies("yyyy");
    // "yyyy" also contains "yy", so two digits are read only when there is no four-digit year.
    // Otherwise "1987" would be taken for 19.
    if (const auto zweistellig = jahr ? std::nullopt : lies("yy")) {
        if (zweistellig == ausserhalb)
            return false;
        jahr = vierstelligesJahr(*zweistellig);
    }

    // Without a month, a year on its own is accepted, but a day cannot be judged and is rejected.
    if (!monat)
        return jahr && !tag;
    return istTagGueltig(tag.value_or(1), *monat, jahr.value_or(jahrOhneSchalttag));
}

} // namespace

bool istGueltigesDatum(std::string_view text, std::string_view format) {
    try {
        return text.size() == format.size() && passtZumKalender(text, format);
    } catch (const boost::bad_lexical_cast&) {
        return false;
    }
}

std::size_t positionImFormat(std::string_view format, std::string_view teil) {
    if (teil != "dd" && teil != "MM" && teil != "yy" && teil != "yyyy")
        throw std::invalid_argument("Unbekannter Datumsbestandteil " + std::string(teil));
    return format.find(teil);
}

std::int32_t zahlAnPosition(std::string_view text, std::size_t position, std::size_t laenge) {
    // The first test also catches npos, and it keeps the subtraction in the second from wrapping
    // around.
    if (position > text.size() || laenge > text.size() - position)
        return ausserhalb;
    return boost::lexical_cast<std::int32_t>(text.data() + position, laenge);
}

} // namespace ombrelrules_45_0
