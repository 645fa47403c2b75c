/*
 * Formats the values whose format name itself decides the treatment: tax numbers, file numbers,
 * e-mail addresses and short dates. `textsOf` chooses a helper by that name, and each helper falls
 * back to the stored value when its conversion isn't possible. Except for the short dates and an
 * empty format name, the key-number value stays the stored one, whatever is printed.
 */
#include "util/text/CharTable.h"
#include "util/text/Punycode.h"
#include "vexoorx2/host/Log.h"
#include "vexoorx2/payload/PayloadUtils.h"
#include "vexoorx2/print/formatters/Formatters.h"

namespace vexo::print2::businesslogic::formatter {
namespace {

using orx2::logError;
using plugin2::iface::IFinanzamtsdatenService;
using plugin2::iface::IFinanzamtsdatenService2;

std::string formatSteuernummer(const DataField& field, const IFinanzamtsdatenService* taxOffices) {
    // Without a service, or when it returns no text, the number is printed as stored; neither case
    // is logged.
    return taxOffices ? taxOffices->formatiereSteuernummer(field.wert).value_or(field.wert) : field.wert;
}

std::string formatAktenzeichen(const DataField& field, const IFinanzamtsdatenService* taxOffices) {
    // The conversion belongs to the second interface, so the cast has to ask for it. Casting a
    // null pointer gives null, so a missing service and one without that interface take the same
    // branch.
    const auto* converter = dynamic_cast<const IFinanzamtsdatenService2*>(taxOffices);
    if (!converter)
        logError("VordefiniertFormatter: convertToBescheidEWAz konnte nicht aufgerufen werden");
    else if (auto converted = converter->convertToBescheidEWAz(field.wert))
        return std::move(*converted);
    else
        logError("VordefiniertFormatter: convertToBescheidEWAz fehlgeschlagen bei Feld ", field.kennung);
    return field.wert;
}

std::string formatEMail(const DataField& field) {
    std::string decoded;
    // The order matters: only a decoded address can be checked for characters that may be printed.
    // Both failures log and then fall through to the stored, still encoded address.
    if (!util::utf8str::toUnicodeDomain(field.wert, decoded))
        logError("VordefiniertFormatter: Dekodierung von E-Mail-Addresse \"", field.wert, "\" in Feld ", field.kennung,
                 " fehlgeschlagen.");
    else if (util::utf8str::checkCharset(decoded, /*latin9Only=*/true))
        return decoded;
    else
        orx2::logWarn("VordefiniertFormatter: Die E-Mail-Addresse \"", field.wert, "\" in Feld ", field.kennung,
                      " wird nicht dekodiert gedruckt, weil die dekodierte Zeichenfolge Zeichen ausserhalb von "
                      "VDM-ZulZeich beinhaltet.");
    return field.wert;
}

} // namespace

Formatter::Texts VordefiniertFormatter::textsOf(const FieldContext& context) const {
    const auto& field = context.dataField;
    const auto& typ = field.feldformat;
    // Null when there is no print data, so the helpers have to cope without a service.
    const auto* taxOffices = context.printDaten ? context.printDaten->getSteuerdienst() : nullptr;

    if (typ.empty()) {
        logError("Illegales Feldformat für VordefiniertFormatter: ", field.kennung);
        // The empty second text is a value, not null, so it clears the caller's text.
        return {field.wert, ""};
    }
    if (typ == "DATUM_MMJJ" || typ == "DATUM_TTMMJJ")
        return {field.wert, orx2::digitsOnly(field.wert)};
    if (typ == "Steuernummer")
        return {formatSteuernummer(field, taxOffices), field.wert};
    if (typ == "EinheitswertAktenzeichen")
        return {formatAktenzeichen(field, taxOffices), field.wert};
    if (typ == "EMail")
        return {formatEMail(field), field.wert};
    // The remaining formats, such as "IBAN" or "BIC", are printed as stored.
    return {field.wert, field.wert};
}

} // namespace vexo::print2::businesslogic::formatter
