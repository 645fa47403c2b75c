#pragma once

#include "rules/runtime/formats/IFormatMetaDaten.h"
#include "rules/runtime/meta/DatenartDeskriptor.h"
#include "rules/runtime/meta/Zeichensatz.h"

namespace boost::posix_time {
class ptime;
}

namespace ombrelrules_45_0 {

class IFormatDefinition;
class MetaContainer;
class MetaFeld;
class RtInternalIdentifier;

/// The typed view of a data kind with which a check works.
///
/// A `feldName` is a path if it begins with "/", and else a unique name; containers go by their path.
/// Looking up a name allocates nothing. An unknown one throws std::invalid_argument, unless the operation
/// says what it gives. After setErlaubteZeichen() the object may be read from any thread.
class IMetaDataValidierung : public IFormatMetaDaten {
public:
    // The data kind.

    virtual const std::string& getAnwendung() const = 0;
    virtual const std::string& getDatenart() const = 0;
    virtual const std::string& getVersion() const = 0;
    virtual bool istVZbasiert() const = 0;
    /// These two throw boost::bad_any_cast when the data kind has none.
    virtual const std::string& getVZ() const = 0;
    virtual const std::string& getAppVersion() const = 0;
    /// Whichever of the two the data kind goes by.
    const std::string& getVZOderAppVersion() const { return istVZbasiert() ? getVZ() : getAppVersion(); }
    /// 1 January of the base year.
    virtual const boost::posix_time::ptime& getVZFuerDatumsErgaenzung() const = 0;
    virtual bool istQuelldatenart() const = 0;
    virtual bool istNichtModellDV() const = 0;
    virtual bool hatIndexFelder() const = 0;
    /// The last path element of each top-level container's Usb index field.
    virtual const std::vector<std::string>& getUsbIndexFeldNamen() const = 0;
    virtual const SortInfo& getSortInfo() const = 0;

    /// The characters that values may contain; none until they are set.
    virtual const Zeichensatz& getErlaubteZeichen() const = 0;
    virtual void setErlaubteZeichen(const Zeichensatz& zeichen) = 0;

    // Fields. Whoever has several questions looks the field up once and asks it.

    /// Null when unknown.
    virtual const MetaFeld* sucheFeld(std::string_view feldName) const = 0;
    virtual const MetaFeld& getMetaFeld(std::string_view feldName) const = 0;
    virtual bool istFeldDefiniert(std::string_view feldName) const = 0;
    virtual bool istFeldEindeutigDefiniert(std::string_view uniqueName) const = 0;
    virtual bool istExplizitPflicht(std::string_view feldName) const = 0;
    /// False when unknown.
    virtual bool istIndexFeld(std::string_view uniqueName) const = 0;
    /// The field's number.
    virtual std::int32_t getValidierung(std::string_view uniqueName) const = 0;
    /// Null when unknown.
    virtual const IFormatDefinition* getFormatDefinition(std::string_view uniqueName) const = 0;
    /// 0 when unknown.
    virtual std::int32_t getMaxZeile(std::string_view uniqueName) const = 0;
    /// These two throw boost::bad_any_cast in a source data kind, whose fields have no layers.
    virtual const Indices& getMaxIndices(const IMetaFeld& feld) const = 0;
    virtual const Indices& getMaxIndicesFeld(std::string_view uniqueName) const = 0;

    // Containers.

    /// Null when unknown.
    virtual const MetaContainer* sucheContainer(std::string_view pfad) const = 0;
    virtual bool istContainerDefiniert(std::string_view pfad) const = 0;
    virtual const Indices& getMaxIndicesContainer(std::string_view pfad) const = 0;
    virtual const std::vector<const MetaFeld*>& getIndexFelder(std::string_view pfad) const = 0;
    /// The unique names of its fields, the paths of its sub-containers, and both. Empty when unknown.
    virtual std::set<std::string> getFeldNamen(std::string_view pfad) const = 0;
    virtual std::set<std::string> getUntercontainerNamen(std::string_view pfad) const = 0;
    virtual std::set<std::string> getInhaltNamen(std::string_view pfad) const = 0;

    // Fields or containers. A container's path is also its unique name.

    virtual const std::string& getPfadName(std::string_view uniqueName) const = 0;
    virtual const std::string& getUniqueName(std::string_view feldName) const = 0;
    /// That of the top-level container; noUsb when it has none, and when unknown.
    virtual std::int32_t getMaxUsb(std::string_view uniqueName) const = 0;

    // Rules, by path or name.

    /// The field instances that the rule reads. Empty when unknown.
    virtual const std::vector<RtInternalIdentifier>& getReferenzierteFeldIdentifier(std::string_view regel) const = 0;
};

} // namespace ombrelrules_45_0
