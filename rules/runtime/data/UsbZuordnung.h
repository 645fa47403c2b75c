#pragma once

#include "rules/runtime/boundary/RtInternalIdentifier.h"

#include <map>
#include <string>

namespace ombrelrules_45_0 {

class IMetaDataValidierung;

/// Translates between the USB numbers of the data and the numbers 1, 2, 3, ... over which the rules iterate.
///
/// Each key gets the next internal number when it is first met. The key is the delivered number itself or, in a data
/// kind with USB index fields, the value of that field; there every area, that is every instance of a top-level group,
/// may deliver other numbers for the same key. `anyIndex` and `noUsb` are never translated.
class UsbZuordnung {
public:
    explicit UsbZuordnung(const IMetaDataValidierung& meta);

    /// To be called for each valid value of a field that has a USB, with the value in its internal form.
    /// Throws boost::bad_lexical_cast when a USB index field holds no number.
    void registriere(const RtInternalIdentifier& identifier, const std::string& wert);

    /// The internal number for the identifier's delivered one. A number that was not registered gets a new one.
    std::int32_t internUsb(const RtInternalIdentifier& identifier);

    /// The name of the identifier's area.
    std::string praefix(const RtInternalIdentifier& identifier) const;
    /// The delivered number for an internal one; 1 when there is none.
    std::int32_t externeUsb(const std::string& praefix, std::int32_t intern) const;

    /// The key of an internal number; "0" when there is none.
    std::string schluesselText(std::int32_t intern) const;
    const std::map<std::int32_t, std::int32_t>& getInternZuSchluessel() const { return m_schluessel.ofIntern; }
    std::int32_t getAnzahlSchluessel() const { return static_cast<std::int32_t>(m_schluessel.toIntern.size()); }

    /// Whether an area has a key twice, or a USB without a key.
    bool hatKonflikt() const { return m_konflikt; }

private:
    /// Numbers and the internal numbers that belong to them, both ways.
    struct Numbering {
        std::map<std::int32_t, std::int32_t> toIntern;
        std::map<std::int32_t, std::int32_t> ofIntern;

        void link(std::int32_t number, std::int32_t intern);
    };

    std::int32_t internOfKey(std::int32_t key);
    std::string praefix(const std::string& feldName, std::int32_t firstIndex) const;

    const IMetaDataValidierung& m_meta;
    bool m_praefixModus;
    Numbering m_schluessel;
    std::map<std::string, Numbering> m_usbsOfAreas;
    std::int32_t m_zaehler = 0;
    bool m_konflikt = false;
};

} // namespace ombrelrules_45_0
