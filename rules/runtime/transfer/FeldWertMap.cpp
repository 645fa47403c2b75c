/*
 * Converts the values that a caller passes under identifier pointers into a map keyed by the
 * identifiers' content, and then checks and queries that map. Conversion itself rejects nothing,
 * so the check has to be called separately before the values are relied on. The index queries tell
 * which repetitions hold a value.
 */
#include "rules/runtime/transfer/FeldWertMap.h"

#include "rules/runtime/text/Paths.h"
#include "rules/runtime/text/Strings.h"
#include "rules/runtime/transfer/Feldeigenschaften.h"

#include <algorithm>
#include <stdexcept>

namespace ombrelrules_45_0 {
namespace {

// Copies name, indices and Usb, so a lookup does not depend on the object or class of the
// identifier. The name is not translated: a value stored under a path is not found under the
// unique name.
RtInternalIdentifier schluesselFuer(const IIdentifier& feld) {
    return {feld.getName(), feld.getIndizes(), feld.getUsb()};
}

void pruefeAnzahlIndizes(const RtInternalIdentifier& feld, const IMetaDatenartVZApp& datenart) {
    constexpr std::int32_t vordruckUndZeile = 2;
    const bool modellDV = boost::any_cast<bool>(datenart.getWert(IMetaDatenartVZApp::KEY_ModellDV));
    // In a ModellDV data kind the name sets the number: "a/b/c" has two slashes and needs two
    // indices. Otherwise it is two for any field.
    const std::int32_t erwartet = modellDV ? countSlashes(feld.getName()) : vordruckUndZeile;
    if (std::ssize(feld.getIndices()) != erwartet)
        throw std::runtime_error("Anzahl der Indizes fuer Feld " + feld.getName() + " muss " +
                                 std::to_string(erwartet) + " sein.");
}

void pruefeFeldWert(const RtInternalIdentifier& feld, const IMetaDatenartVZApp& datenart, const std::string& wert) {
    if (isBlank(wert))
        throw std::runtime_error("Fuer das Feld " + feld.getName() + " wurde ein ungueltiger Wert uebergeben. " +
                                 "Der Leerstring und nur aus Leerzeichen bestehende Werte sind nicht erlaubt.");
    const IMetaFeld& metaFeld = requireMetaFeld(feld.getName(), datenart);
    pruefeAnzahlIndizes(feld, datenart);
    // The result is ignored; a value that does not fit is reported by an exception.
    metaFeld.getWertParams(IMetaFeld::KEY_Validierung, {wert});
}

} // namespace

FeldWertMap konvertiereFeldWerte(const IdentifierWerte& werte) {
    FeldWertMap ergebnis;
    // The input is ordered by address, so callers must not rely on which of several equal
    // identifiers wins.
    for (const auto& [feld, wert] : werte)
        ergebnis.try_emplace(schluesselFuer(*feld), wert);
    return ergebnis;
}

void addFeldWerte(const FeldWertMap& werte, const IMetaDatenartVZApp& datenart) {
    for (const auto& [feld, wert] : werte)
        pruefeFeldWert(feld, datenart, wert);
}

// The view points into the map and ends with the entry. After `addFeldWerte` an empty view can
// only mean an absent instance, as blank values are refused there.
std::string_view findeWert(const FeldWertMap& werte, const IIdentifier& feld) {
    const auto eintrag = werte.find(schluesselFuer(feld));
    return eintrag == werte.end() ? std::string_view() : eintrag->second;
}

// No indices give 1, as does 0 alone; 2, 5 gives 5.
std::int32_t maxIndex(const Indices& indices) {
    return indices.empty() ? 1 : std::max(1, std::ranges::max(indices));
}

std::set<std::int32_t> getBelegteErsteIndizes(const FeldWertMap& werte) {
    std::set<std::int32_t> indizes;
    for (const auto& [feld, wert] : werte) {
        // An instance without indices is left out here, while `getMaxIndizes` counts it as 1.
        if (!isNullOrEmpty(wert) && !feld.getIndices().empty())
            indizes.insert(feld.getIndices().front());
    }
    return indizes;
}

std::set<std::int32_t> getMaxIndizes(const FeldWertMap& werte) {
    std::set<std::int32_t> indizes;
    for (const auto& [feld, wert] : werte) {
        if (!isNullOrEmpty(wert))
            indizes.insert(maxIndex(feld.getIndices()));
    }
    return indizes;
}

} // namespace ombrelrules_45_0
