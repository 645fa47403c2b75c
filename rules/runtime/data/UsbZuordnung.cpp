/*
 * Hands out internal USB numbers from one counter and remembers them in both directions. Without
 * USB index fields a single table maps delivered numbers; with them, that table maps the field
 * values, and each area has a table from its delivered numbers to the same internal ones.
 * Registration should come before translation: a number translated first gets a provisional
 * internal number, which a later registration replaces.
 */
#include "rules/runtime/data/UsbZuordnung.h"

#include "rules/runtime/meta/IMetaDataValidierung.h"
#include "rules/runtime/meta/Pfade.h"

#include <boost/lexical_cast.hpp>

#include <algorithm>

namespace ombrelrules_45_0 {
namespace {

bool isTranslated(std::int32_t usb) {
    return usb != anyIndex && usb != noUsb;
}

std::int32_t valueOr(const std::map<std::int32_t, std::int32_t>& numbers, std::int32_t key, std::int32_t fallback) {
    const auto found = numbers.find(key);
    return found == numbers.end() ? fallback : found->second;
}

std::int32_t firstIndexOf(const RtInternalIdentifier& identifier) {
    return identifier.getIndices().empty() ? anyIndex : identifier.getIndices().front();
}

} // namespace

void UsbZuordnung::Numbering::link(std::int32_t number, std::int32_t intern) {
    toIntern[number] = intern;
    ofIntern[intern] = number;
}

UsbZuordnung::UsbZuordnung(const IMetaDataValidierung& meta)
    : m_meta(meta), m_praefixModus(!meta.getUsbIndexFeldNamen().empty()) {}

void UsbZuordnung::registriere(const RtInternalIdentifier& identifier, const std::string& wert) {
    if (!m_praefixModus) {
        internOfKey(identifier.getUsb());
        return;
    }
    if (std::ranges::count(m_meta.getUsbIndexFeldNamen(), identifier.getName()) == 0)
        return;

    const std::int32_t intern = internOfKey(boost::lexical_cast<std::int32_t>(wert));
    // Say USB 5 and then USB 9 of one area both deliver key 70, which has the internal number 1.
    // USB 5 is linked to 1; USB 9 raises the conflict and stays unlinked, so that 1 still leads
    // back to 5.
    if (Numbering& area = m_usbsOfAreas[praefix(identifier)]; area.ofIntern.contains(intern))
        m_konflikt = true;
    else
        area.link(identifier.getUsb(), intern);
}

std::int32_t UsbZuordnung::internUsb(const RtInternalIdentifier& identifier) {
    const std::int32_t usb = identifier.getUsb();
    if (!isTranslated(usb) || m_meta.getMaxUsb(identifier.getName()) == noUsb)
        return usb;
    if (!m_praefixModus)
        return internOfKey(usb);

    const std::int32_t firstIndex = firstIndexOf(identifier);
    // An identifier that leaves its first index open is looked up in the area of the first group
    // instance.
    Numbering& area = m_usbsOfAreas[praefix(identifier.getName(), firstIndex == anyIndex ? 1 : firstIndex)];
    if (!area.toIntern.contains(usb)) {
        m_konflikt = true;
        // The new number comes from the counter that also serves the keys, so it cannot coincide
        // with a key's number. It has no key itself, and schluesselText answers "0" for it.
        area.link(usb, ++m_zaehler);
    }
    return area.toIntern[usb];
}

std::int32_t UsbZuordnung::internOfKey(std::int32_t key) {
    if (!m_schluessel.toIntern.contains(key))
        m_schluessel.link(key, ++m_zaehler);
    return m_schluessel.toIntern[key];
}

std::string UsbZuordnung::praefix(const RtInternalIdentifier& identifier) const {
    return praefix(identifier.getName(), firstIndexOf(identifier));
}

// With USB index fields the instance is part of the name, as in "group$2"; otherwise the group
// alone names the area.
std::string UsbZuordnung::praefix(const std::string& feldName, std::int32_t firstIndex) const {
    const std::string group(getErstesPfadelement(m_meta.getPfadName(feldName)));
    return m_praefixModus ? group + '$' + std::to_string(firstIndex) : group;
}

std::int32_t UsbZuordnung::externeUsb(const std::string& praefix, std::int32_t intern) const {
    if (!isTranslated(intern))
        return intern;
    if (!m_praefixModus)
        return valueOr(m_schluessel.ofIntern, intern, 1);
    // Uses find because operator[] would create an area, which a const method cannot do.
    const auto area = m_usbsOfAreas.find(praefix);
    return area == m_usbsOfAreas.end() ? 1 : valueOr(area->second.ofIntern, intern, 1);
}

std::string UsbZuordnung::schluesselText(std::int32_t intern) const {
    return std::to_string(valueOr(m_schluessel.ofIntern, intern, 0));
}

} // namespace ombrelrules_45_0
