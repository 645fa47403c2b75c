/*
 * Turns stored numbers, amounts of cents and areas into German notation by editing their text, so
 * no precision is lost to a numeric type. `textsOf` first sorts out years and areas; the rest
 * passes through the comma conversion, the cent split and the grouping of thousands, in that
 * order.
 */
#include "util/number/NumberText.h"
#include "util/text/Edit.h"
#include "util/text/Substring.h"
#include "vexoorx2/print/formatters/Formatters.h"

namespace vexo::print2::businesslogic::formatter {
namespace {

using util::utf8str::padLeft;
using util::utf8str::takeRight;

/// A hundred cents make a euro, a hundred square metres an are, and a hundred ares a hectare.
constexpr std::int32_t digitsPerUnit = 2;

std::string toDezimalKomma(std::string_view number) {
    return util::replaceAll(number, ".", ",");
}

std::string formatCent(const std::string& number) {
    if (number.find(',') != std::string::npos)
        return number;
    const std::size_t signLength = number.starts_with('-') || number.starts_with('+') ? 1 : 0;
    // Three digits leave at least one for the euros once the cents are cut off: "5" becomes "005"
    // and then "0,05". The sign is set aside first, so that "-5" gives "-0,05".
    auto euros = padLeft(number.substr(signLength), digitsPerUnit + 1, '0');
    const auto cents = takeRight(euros, digitsPerUnit);
    return number.substr(0, signLength) + euros + ',' + cents;
}

std::string formatFlaeche(std::string_view area) {
    auto hectares = padLeft(area, 2 * digitsPerUnit + 1, '0');
    // Each call cuts its digits off the end of `hectares`, so the smallest unit comes first:
    // "12345" gives "1/23/45", and "7", padded to "00007", gives "0/00/07".
    const auto squareMetres = takeRight(hectares, digitsPerUnit);
    const auto ares = takeRight(hectares, digitsPerUnit);
    return hectares + '/' + ares + '/' + squareMetres;
}

std::string formatZahl(const DataField& field) {
    auto number = toDezimalKomma(field.wert);
    // `formatCent` looks for a comma, so the points must have been replaced by now.
    if (field.nachkommastellen == digitsPerUnit)
        number = formatCent(number);
    return number.empty() ? number : util::groupThousands(number);
}

} // namespace

Formatter::Texts ZahlFormatter::textsOf(const FieldContext& context) const {
    const auto& field = context.dataField;
    // Grouping would turn the year 2024 into "2.024". The null leaves the caller's key-number text
    // untouched.
    if (field.format == "JJJJ")
        return {field.wert, std::nullopt};
    const auto text = field.format == "ha/a/m" ? formatFlaeche(field.wert) : formatZahl(field);
    return {text, text};
}

} // namespace vexo::print2::businesslogic::formatter
