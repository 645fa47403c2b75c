/*
 * Builds one print field from the print data and the identifier that locates it. The factory first
 * copies the data's answers into the field's members, then derives from these a property map for
 * lookup by name. Text that may be missing becomes an empty optional, which leaves its property
 * out of the map.
 */
#include "vexo/print2/DataField.h"

#include "host/api/Utf8.h"
#include "vexo/print2/Names.h"

#include <algorithm>

namespace vexo::print2 {

namespace {

using plugin2::iface::IPrintDaten;
using plugin2::iface::IPrintIdentifier;

// The value of getUsb() that leaves untersachbereich unset; any other, 0 and -1 included, is taken
// as given.
constexpr std::int32_t noSubArea = -2;

std::optional<std::string> unlessEmpty(std::string text) {
    return text.empty() ? std::nullopt : std::optional(std::move(text));
}

// Counts the bytes that begin a character, so "Müller" gives 6 although it takes 7 bytes in UTF-8.
std::uint32_t characterCount(const std::string& utf8) {
    return std::ranges::count_if(utf8, [](unsigned char byte) { return !host::continuesCharacter(byte); });
}

BaseIntrusivePtr<SimplyTypedMap> propertiesOf(const DataField& field, const IPrintDaten& daten,
                                              const IPrintIdentifier& identifier) {
    using Names = DataItemSetVexoData2;
    auto properties = makeObject<SimplyTypedMap>();
    // An empty optional adds no entry at all, while one that holds 0 does, since the test asks for
    // presence and not for the value.
    const auto addIfGiven = [&](std::string_view name, const auto& value) {
        if (value)
            properties->addEntry(name, *value);
    };

    properties->setStringVariable(Names::getPropertyFeldkennung(), field.kennung);
    properties->setStringVariable(Names::getPropertyWert(), field.wert);
    properties->setUnsignedVariable(Names::getPropertyWertlaenge(), characterCount(field.wert));
    properties->setStringVariable(Names::getPropertyFeldformat(), field.feldformat);
    properties->setStringVariable(Names::getPropertyFormat(), field.format);
    properties->setIntVariable(Names::getPropertyAnzahlnachkommastellen(), field.nachkommastellen);
    properties->setStringVariable(Names::getPropertySonderdruck(), daten.getSonderdruck(identifier));
    properties->setIntVariable(Names::getPropertyErste_seite_feld(), daten.getErsteSeiteFeld(identifier) ? 1 : 0);
    properties->setIntVariable(Names::getPropertyKennzahl_ignoriert(), 0);
    addIfGiven(Names::getPropertyKennzahl(), field.kennzahl);
    addIfGiven(Names::getPropertySachbereich(), field.sachbereich);
    addIfGiven(Names::getPropertyUntersachbereich(), field.untersachbereich);
    addIfGiven(Names::getPropertyMzi(), field.mzi);

    const auto& indices = identifier.getIndizes();
    // The identifier must have at least one index, because front() here and back() in
    // createDataField need an element. Indices {2, 5} yield 2 for this property, numbered entries
    // 1 = 2 and 2 = 5, and 5 for mzi.
    properties->setIntVariable(Names::getPropertyLfdnr_vordruck(), indices.front());
    for (std::size_t level = 0; level < indices.size(); ++level)
        properties->setIntVariable(std::string(Names::getPropertyIndex()) + std::to_string(level + 1), indices[level]);
    return properties;
}

} // namespace

BaseIntrusivePtr<DataField> DataItemDataFieldFactory::createDataField(const IPrintDaten& daten,
                                                                      const IPrintIdentifier& identifier) const {
    auto field = makeObject<DataItemDataField>();
    field->kennung = identifier.getName();
    field->wert = daten.getWert(identifier);
    field->feldformat = daten.getFeldtyp(identifier);
    field->format = daten.getFormat(identifier);
    field->nachkommastellen = daten.getNachkommastellen(identifier);
    field->kennzahl = unlessEmpty(daten.getSbKzAttribut(identifier));
    field->sachbereich = unlessEmpty(daten.getSbKzAttribut2(identifier));
    if (identifier.getUsb() != noSubArea)
        field->untersachbereich = identifier.getUsb();
    field->mzi = identifier.getIndizes().back();
    // Comes last because propertiesOf reads the members set above; a member filled later would be
    // missing from the map.
    field->properties = propertiesOf(*field, daten, identifier);
    return field;
}

} // namespace vexo::print2
