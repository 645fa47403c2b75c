/*
 * Turns the records of the generated field table into the descriptors that the rules runtime works
 * with. Each record gives one descriptor: its format is translated into one of the runtime's
 * format records, and its occurrence into the lists of mandatory rows. Formats with a fixed list
 * of values also get an error text that names these values.
 */
#include "rules/generated/FieldDescriptors.h"

#include "rules/generated/fields/FieldTable.h"
#include "rules/runtime/verifiers/Typnamen.h"

#include <stdexcept>

namespace vexo_bilanz_13 {

using namespace ombrelrules_45_0;

namespace {

// The greatest length fits the digits: a sign, 13 digits, a separator and 2 decimals make 17. The
// least length, 4, is that of a value such as 0,00.
constexpr ZahlFormatDaten money{.vorzeichen = true,
                                .nullErlaubt = true,
                                .vorkommastellen = 13,
                                .nachkommastellen = 2,
                                .minLaenge = 4,
                                .maxLaenge = 17,
                                .geldBetrag = true};

constexpr StringFormatDaten text{.maxLaenge = 99999, .metaMinLaenge = 1, .metaMaxLaenge = 99999};

constexpr std::string_view incomeStatementFormats[] = {"incomeStatementFormat.GKV", "incomeStatementFormat.UKV",
                                                       "incomeStatementFormat.S"};
constexpr std::string_view reportStatuses[] = {"reportStatus.E", "reportStatus.V"};
constexpr std::string_view branches[] = {"Keine", "Sonstige", "Banken", "Versicherungen", "Zahlungsinstitute"};
constexpr std::string_view taxStatementTypes[] = {"statementTypeTax.EB", "statementTypeTax.SB", "statementTypeTax.GHB"};

std::string askForOneOf(TextListe values) {
    std::string request = "Bitte wählen Sie im Feld '$Feld$' einen zulässigen Wert aus. Zulässig sind: ";
    // The loop variable has to stay a reference, because the last value is recognised by its
    // address; a copy would never match. The two report statuses end the text with
    // 'reportStatus.E', 'reportStatus.V'. and a full stop, while `$Feld$` stays in it as a
    // placeholder.
    for (const std::string_view& value : values)
        request.append("'").append(value).append(&value == &values.back() ? "'." : "', ");
    return request;
}

/// A template, so that each list has a text of its own for the record to point to.
template <const auto& values>
EnumerationFormatDaten oneOf() {
    // Built on the first call for this list and kept until the program ends, so the text outlives
    // the record that refers to it.
    static const std::string request = askForOneOf(values);
    return {.fehlertext = request, .werte = values};
}

VordefiniertFormatDaten verified(std::string_view type, std::int32_t digits) {
    // Least and greatest length are the same, so a tax number must have exactly 13 characters.
    return {.minLaenge = digits, .maxLaenge = digits, .typName = type};
}

FormatDaten describe(Format format) {
    switch (format) {
    case Format::money: return money;
    case Format::text: return text;
    case Format::isoDate: return DatumFormatDaten{.format = "yyyy-MM-dd", .pruefeAb1900 = true};
    case Format::compactDate: return DatumFormatDaten{.format = "yyyyMMdd", .pruefeAb1900 = true};
    case Format::tick: return JaFormatDaten{"1"};
    case Format::yesNo: return JaNeinFormatDaten{"true", "false"};
    case Format::taxOfficeNumber: return verified(typname::bundesfinanzamtsnummer, 4);
    case Format::taxNumber: return verified(typname::steuernummer, 13);
    case Format::taxId: return verified(typname::idNr, 11);
    case Format::incomeStatementFormat: return oneOf<incomeStatementFormats>();
    case Format::reportStatus: return oneOf<reportStatuses>();
    case Format::branch: return oneOf<branches>();
    case Format::taxStatementType: return oneOf<taxStatementTypes>();
    }
    // The switch has no default, so this is reached only by a value that matches none of its
    // cases.
    throw std::invalid_argument("Unknown field format.");
}

FeldDeskriptor describe(const FieldRecord& field) {
    // Stays empty unless the field is mandatory. The same list fills both mandatory entries below,
    // so a field is required in both or in neither.
    std::vector<std::int32_t> mandatoryAt;
    if (field.occurrence == Occurrence::mandatory)
        mandatoryAt.push_back(FeldDeskriptor::jederIndex);
    return {.uniqueName = std::string(field.name),
            .pfadName = field.path(),
            .format = describe(field.format),
            .maxZeile = field.lastRow(),
            .pflichtfeld = mandatoryAt,
            .vordruckPflichtfeld = mandatoryAt,
            .druckText = std::string(field.label()),
            .oberflaechenText = std::string(field.label()),
            .vordruckZeilennummer = "0"};
}

} // namespace

std::vector<FeldDeskriptor> describeFields() {
    std::vector<FeldDeskriptor> fields;
    fields.reserve(fieldTable.size());
    // Descriptors keep the order of the table. A record with an unknown format throws, and then no
    // list is returned at all.
    for (const FieldRecord& field : fieldTable)
        fields.push_back(describe(field));
    return fields;
}

} // namespace vexo_bilanz_13
