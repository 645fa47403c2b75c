/*
 * Declares the lookup service that a data kind creates for itself as the last step of its
 * construction. It holds a reference back to that data kind and resolves each question there, so
 * results returned by reference or pointer live no longer than the data kind does. Names come in
 * two forms, path and unique name, and the parameter name tells which a method expects: feldName
 * takes either, uniqueName goes to the index of unique names.
 */
#pragma once

#include "rules/runtime/meta/IMetaDataValidierung.h"

#include <stdexcept>

namespace ombrelrules_45_0 {

class MetaDatenartVZApp;

/// Answers from the typed records of the data kind, which owns it.
class MetaDataValidierungIntern final : public IMetaDataValidierung {
public:
    /// The data kind's containers must exist already.
    explicit MetaDataValidierungIntern(const MetaDatenartVZApp& datenart);

    char getDezimaltrenner() const override;
    std::int32_t getVeranlagungsjahr() const override;
    const std::string& getAnwendung() const override;
    const std::string& getDatenart() const override;
    const std::string& getVersion() const override;
    bool istVZbasiert() const override;
    const std::string& getVZ() const override;
    const std::string& getAppVersion() const override;
    const boost::posix_time::ptime& getVZFuerDatumsErgaenzung() const override;
    bool istQuelldatenart() const override;
    bool istNichtModellDV() const override;
    bool hatIndexFelder() const override;
    const std::vector<std::string>& getUsbIndexFeldNamen() const override;
    const SortInfo& getSortInfo() const override;
    const Zeichensatz& getErlaubteZeichen() const override;
    // Replaces the whole set kept here, not in the data kind; until the first call the set is
    // default-constructed.
    void setErlaubteZeichen(const Zeichensatz& zeichen) override;

    // Gives null for an unknown name, where getMetaFeld() throws std::invalid_argument.
    const MetaFeld* sucheFeld(std::string_view feldName) const override;
    const MetaFeld& getMetaFeld(std::string_view feldName) const override;
    bool istFeldDefiniert(std::string_view feldName) const override;
    bool istFeldEindeutigDefiniert(std::string_view uniqueName) const override;
    bool istExplizitPflicht(std::string_view feldName) const override;
    bool istIndexFeld(std::string_view uniqueName) const override;
    std::int32_t getValidierung(std::string_view uniqueName) const override;
    const IFormatDefinition* getFormatDefinition(std::string_view uniqueName) const override;
    std::int32_t getMaxZeile(std::string_view uniqueName) const override;
    // Reads the field's keyed view, so it works for any IMetaFeld, not just for a field of this
    // data kind.
    const Indices& getMaxIndices(const IMetaFeld& feld) const override;
    const Indices& getMaxIndicesFeld(std::string_view uniqueName) const override;

    const MetaContainer* sucheContainer(std::string_view pfad) const override;
    bool istContainerDefiniert(std::string_view pfad) const override;
    const Indices& getMaxIndicesContainer(std::string_view pfad) const override;
    const std::vector<const MetaFeld*>& getIndexFelder(std::string_view pfad) const override;
    std::set<std::string> getFeldNamen(std::string_view pfad) const override;
    std::set<std::string> getUntercontainerNamen(std::string_view pfad) const override;
    std::set<std::string> getInhaltNamen(std::string_view pfad) const override;

    const std::string& getPfadName(std::string_view uniqueName) const override;
    const std::string& getUniqueName(std::string_view feldName) const override;
    std::int32_t getMaxUsb(std::string_view uniqueName) const override;

    // Takes a rule's path or name; an unknown rule gives an empty list.
    const std::vector<RtInternalIdentifier>& getReferenzierteFeldIdentifier(std::string_view regel) const override;

private:
    // Throws std::invalid_argument for an unknown name, so the result needs no check.
    const MetaFeld& getFeldEindeutig(std::string_view uniqueName) const;
    // Like getFeldEindeutig(), but for a group's path.
    const MetaContainer& getContainer(std::string_view pfad) const;

    // The owner, which has to outlive this object.
    const MetaDatenartVZApp& m_datenart;
    // Last path elements of the USB index fields, gathered by the constructor.
    std::vector<std::string> m_usbIndexFeldNamen;
    Zeichensatz m_erlaubteZeichen;
};

/// The error for a path that names no container.
std::invalid_argument containerNichtDefiniert(std::string_view pfad);

} // namespace ombrelrules_45_0
