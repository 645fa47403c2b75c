#include "vexoorx2/payload/PayloadUtils.h"
#include "vexoorx2/print/formatters/Formatters.h"

#include <algorithm>
#include <array>

namespace vexo::print2::businesslogic::formatter {
namespace {

using orx2::digitsOnly;

/// Rewrites a text by a pattern, in which each run of letters stands for what the text has where the mask has them:
/// "2412" with the mask "TTMM" and the pattern "TT.MM." gives "24.12.". Null when the text ends before such a place.
std::optional<std::string> rearrange(std::string_view text, std::string_view mask, std::string_view pattern) {
    std::string result;
    while (!pattern.empty()) {
        const auto run = pattern.substr(0, pattern.find_first_not_of(pattern.front()));
        pattern.remove_prefix(run.size());
        if (const auto place = mask.find(run); place == std::string_view::npos)
            result += run;
        else if (place <= text.size())
            result += text.substr(place, run.size());
        else
            return std::nullopt;
    }
    return result;
}

bool isClippedRange(const DataField& field) {
    constexpr std::array fields = {"/0500703", "/0501903", "/0503903"};
    return field.wert.size() == std::string_view("TT.MM.JJJJ-TT.MM.JJJJ").size() &&
           std::ranges::any_of(fields, [&](std::string_view name) { return field.kennung.ends_with(name); });
}

/// The first and the last day of a range within the year, as "TTMMTTMM".
std::string clipToYear(const std::string& digits, const std::string& year) {
    constexpr std::size_t width = 4; // Of a day with its month, and of a year.
    if (digits.size() < 3 * width)
        return digits;
    const auto piece = [&](std::size_t n) { return digits.substr(n * width, width); };
    const auto firstDay = piece(0), firstYear = piece(1), lastDay = piece(2), lastYear = piece(3);

    if ((firstYear < year && lastYear < year) || (firstYear > year && lastYear > year))
        return "keinWert";
    return (firstYear < year ? "0101" : firstDay) + (lastYear > year ? "3112" : lastDay);
}

} // namespace

Formatter::Texts DatumFormatter::textsOf(const FieldContext& context) const {
    const auto& wert = context.dataField.wert;
    const auto& mask = context.dataField.format;
    if (mask == "MM") {
        const auto month = wert + '.' + context.veranlagungszeitraum;
        return {month, month};
    }
    if (mask == "TTMM")
        return {rearrange(wert, mask, "TT.MM.").value_or(wert), ""};
    if (mask == "JJJJMMTT")
        return {rearrange(wert, mask, "TT.MM.JJJJ").value_or(wert), ""};
    return {mask == "TT.MM." ? wert + context.veranlagungszeitraum : wert, digitsOnly(wert)};
}

Formatter::Texts DatumBereichFormatter::textsOf(const FieldContext& context) const {
    const auto& field = context.dataField;
    const auto digits = digitsOnly(field.wert);
    return {field.wert, isClippedRange(field) ? clipToYear(digits, context.veranlagungszeitraum) : digits};
}

} // namespace vexo::print2::businesslogic::formatter
