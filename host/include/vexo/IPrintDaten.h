#pragma once

#include "vexo/IFinanzamtsdatenService.h"
#include "vexo/INutzdatenblock.h"
#include "vexo/IPrintDatenIterator.h"
#include "vexo/IProcessingOptions.h"

#include <memory>
#include <optional>

namespace vexo::plugin2::iface {

/// One payload block as the print engine reads it, with the meta data of its fields. Lives for one call of the engine.
/// An identifier must come from one of its iterators; a key is a field's path.
class VEXO_API IPrintDaten {
public:
    virtual ~IPrintDaten() = default;

    /// Over all values.
    virtual std::unique_ptr<IPrintDatenIterator> getIterator() const = 0;
    /// From the first occurrence of a field to the end of the block; null when that occurrence has no value.
    virtual std::unique_ptr<IPrintDatenIterator> getDatenIterator(const std::string& key) const = 0;
    virtual bool existsWert(const std::string& key) const = 0;
    /// The path of the field with this unique name. Null for an unknown name, and where names are paths already.
    virtual std::optional<std::string> hasMetaInfo(const std::string& name) const = 0;

    virtual std::string getWert(const IPrintIdentifier& field) const = 0;
    virtual std::string getFeldpfad(const IPrintIdentifier& field) const = 0;
    /// The key number and the subject area; empty for a field that has none.
    virtual std::string getSbKzAttribut(const IPrintIdentifier& field) const = 0;
    virtual std::string getSbKzAttribut2(const IPrintIdentifier& field) const = 0;
    virtual std::string getFeldtyp(const IPrintIdentifier& field) const = 0;
    virtual std::string getSonderdruck(const IPrintIdentifier& field) const = 0;
    virtual std::string getFormat(const IPrintIdentifier& field) const = 0;
    virtual std::int32_t getNachkommastellen(const IPrintIdentifier& field) const = 0;
    virtual bool getErsteSeiteFeld(const IPrintIdentifier& field) const = 0;
    /// How a value of an enumeration is displayed.
    virtual std::string getOberflaechenwert(const std::string& key, const std::string& value) const = 0;

    /// While set, no field has a key number or a subject area.
    virtual void setKennzahlIgnoriert(bool ignored) = 0;

    virtual bool isReserviert() const = 0;
    virtual bool isModellDV() const = 0;

    virtual const IProcessingOptions* getSteuerfall() const = 0;
    virtual const IFinanzamtsdatenService* getSteuerdienst() const = 0;
    virtual const INutzdatenblock* getNutzdatenblock() const = 0;

    /// The block's place in the request, counted from 0, and the number of blocks that are printed.
    virtual std::uint32_t getBlockIndex() const = 0;
    virtual std::uint32_t getBlockAnzahl() const = 0;
    /// The file to print into.
    virtual std::string getDateiname() const = 0;
};

} // namespace vexo::plugin2::iface
