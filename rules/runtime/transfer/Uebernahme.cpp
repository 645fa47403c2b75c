/*
 * Splits a data set into entries that can be taken over unchanged and entries that are refused.
 * Each entry is tested against the metadata for its field, value, indices and Usb; one that passes
 * becomes an assignment from the field to itself, and any other is filed with its value in the map
 * of refusals. Nothing is converted on the way.
 */
#include "rules/runtime/transfer/Uebernahme.h"

#include "rules/runtime/boundary/IDaten.h"
#include "rules/runtime/meta/IMetaDataValidierung.h"
#include "rules/runtime/meta/MetaFeld.h"

#include <algorithm>
#include <stdexcept>

namespace ombrelrules_45_0 {
namespace {

bool istWertGueltig(const MetaFeld& feld, const std::string& wert, const IDefdatenSteuernummer* defdaten) {
    try {
        // Only the exception matters, the result is dropped. A std::runtime_error means an
        // unacceptable value; other exceptions, such as std::logic_error, reach the caller.
        feld.getWertParams(IMetaFeld::KEY_Validierung, {wert, defdaten});
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

bool istIndexGueltig(std::int32_t index, std::int32_t maximum) {
    return index >= 1 && index <= maximum;
}

bool istUsbGueltig(std::int32_t usb, std::int32_t maxUsb) {
    // A field without a Usb accepts only an instance without one; otherwise the Usb runs from 1 to
    // the maximum.
    return maxUsb == noUsb ? usb == noUsb : istIndexGueltig(usb, maxUsb);
}

bool istUebernehmbar(const IIdentifier& instanz, const std::string& wert, const IMetaDataValidierung& meta,
                     const IDefdatenSteuernummer* defdaten) {
    const MetaFeld* const feld = meta.sucheFeld(instanz.getName());
    // The field is tested first because the rest dereferences it. The comparison needs equal
    // lengths as well as valid pairs: with maxima 3 and 1, the indices 2,1 pass, while 4,1 and a
    // lone 2 fail.
    return feld && istWertGueltig(*feld, wert, defdaten) &&
           std::ranges::equal(instanz.getIndizes(), meta.getMaxIndices(*feld), istIndexGueltig) &&
           istUsbGueltig(instanz.getUsb(), feld->getMaxUsb());
}

std::shared_ptr<const IMetaZuordnung> erzeugeEinszuEinsZuordnung(const IIdentifier& instanz, std::string wert) {
    constexpr bool benutzerEntscheidet = false;
    constexpr std::int32_t gruppenId = 1;
    const Feldliste felder{RtExternalIdentifier(instanz)};
    return std::make_shared<MetaZuordnung>(felder, Ziele{{felder, std::move(wert)}}, benutzerEntscheidet, gruppenId);
}

} // namespace

std::vector<Zuordnungen> ermittleUebernahme(const IDaten& daten, const IMetaDataValidierung& meta,
                                            IdentifierWerte& abgelehnt, const IDefdatenSteuernummer* defdaten) {
    std::vector<Zuordnungen> ergebnis;
    for (const auto eintrag = daten.getIterator(); eintrag->hasNext(); eintrag->next()) {
        const IIdentifier& instanz = eintrag->getIdentifier();
        std::string wert = daten.getWert(instanz);
        // The value is moved only after the test, and into one branch only. The refusal is filed
        // under the address of the data set's identifier, not under a copy.
        if (istUebernehmbar(instanz, wert, meta, defdaten))
            ergebnis.push_back({erzeugeEinszuEinsZuordnung(instanz, std::move(wert))});
        else
            abgelehnt.try_emplace(&instanz, std::move(wert));
    }
    return ergebnis;
}

} // namespace ombrelrules_45_0
