#pragma once

#include "rules/runtime/meta/IMetaEntity.h"

#include <cstdint>
#include <utility>

namespace ombrelrules_45_0 {

class DarstellungsInformation;
class IDefdatenSteuernummer;

/// Sachbereich and Kennzahl.
using SbKz = std::pair<std::string, std::string>;
/// By the indices of a field instance.
using SbKzTabelle = std::map<Indices, SbKz>;
using WertZuordnung = std::map<std::string, std::string>;

/// The keyed view of a field. MetaFeld offers the same as typed accessors.
class IMetaFeld : public IMetaEntity {
public:
    // Texts (std::string).
    static constexpr std::string_view KEY_Name = "Name"; ///< The last element of the path.
    static constexpr std::string_view KEY_PfadName = "PfadName";
    static constexpr std::string_view KEY_UniqueName = "UniqueName";
    static constexpr std::string_view KEY_FormatKennzeichen = "FormatKennzeichen";
    static constexpr std::string_view KEY_Sonderdruck = "Sonderdruck";
    static constexpr std::string_view KEY_EingefuegtKennzeichen = "EingefuegtKennzeichen";
    static constexpr std::string_view KEY_VordruckZeilennummer = "VordruckZeilennummer";
    static constexpr std::string_view KEY_DruckText = "DruckText";
    static constexpr std::string_view KEY_OberflaechenText = "OberflaechenText";

    // Flags (bool).
    static constexpr std::string_view KEY_ErsteSeiteFeld = "ErsteSeiteFeld";
    static constexpr std::string_view KEY_Pflichtfeld = "Pflichtfeld"; ///< Mandatory at every first index.
    static constexpr std::string_view KEY_VordruckPflichtfeld = "VordruckPflichtfeld"; ///< The same, within its form.
    static constexpr std::string_view KEY_ExplicitlyMandatory = "ExplicitlyMandatory";
    static constexpr std::string_view KEY_GlobalesFeld = "GlobalesFeld";
    static constexpr std::string_view KEY_TransientField = "TransientField";
    static constexpr std::string_view KEY_IndexField = "IndexField";

    // Other values.
    static constexpr std::string_view KEY_MaxZeile = "MaxZeile";               ///< std::int32_t
    static constexpr std::string_view KEY_MaxIndices = "MaxIndices";           ///< Indices
    static constexpr std::string_view KEY_DezimalTrenner = "DezimalTrenner";   ///< char
    static constexpr std::string_view KEY_Validierung = "Validierung";         ///< std::int32_t, the field's number
    static constexpr std::string_view KEY_SbKz = "SbKz";                       ///< SbKzTabelle
    static constexpr std::string_view KEY_SbKzRepetition1 = "SbKzRepetition1"; ///< std::vector<std::int32_t> or empty
    static constexpr std::string_view KEY_IndexFieldRequired4SbKzQuery =
        "IndexFieldRequired4SbKzQuery";                                                            ///< const IMetaFeld*
    static constexpr std::string_view KEY_HierarchyLevel4UsbMapping = "HierarchyLevel4UsbMapping"; ///< std::int32_t
    static constexpr std::string_view KEY_Annotation = "Annotation"; ///< Annotationen or empty

    // Properties of the field's format; empty where the format has no such property.
    static constexpr std::string_view KEY_Feldtyp = "Feldtyp";
    static constexpr std::string_view KEY_MinLaenge = "MinLaenge";
    static constexpr std::string_view KEY_MaxLaenge = "MaxLaenge";
    static constexpr std::string_view KEY_Muster = "Muster";
    static constexpr std::string_view KEY_Fehlertext = "Fehlertext";
    static constexpr std::string_view KEY_Zeilenumbruch = "Zeilenumbruch";
    static constexpr std::string_view KEY_Vorzeichen = "Vorzeichen";
    static constexpr std::string_view KEY_Nachkommastellen = "Nachkommastellen";
    static constexpr std::string_view KEY_MaxNachkommastellen = "MaxNachkommastellen";
    static constexpr std::string_view KEY_Vorkommastellen = "Vorkommastellen";
    static constexpr std::string_view KEY_NullErlaubt = "NullErlaubt";
    static constexpr std::string_view KEY_FuehrendeNullen = "FuehrendeNullen";
    static constexpr std::string_view KEY_Format = "Format";
    static constexpr std::string_view KEY_TeilBekanntArt = "TeilBekanntArt";
    static constexpr std::string_view KEY_WertWahr = "WertWahr";
    static constexpr std::string_view KEY_WertFalsch = "WertFalsch";
    static constexpr std::string_view KEY_EnumerationWerte = "EnumerationWerte";
    static constexpr std::string_view KEY_EnumerationOberflaechenwerte = "EnumerationOberflaechenwerte";
    static constexpr std::string_view KEY_EnumerationCategoryValues = "EnumerationCategoryValues";
    static constexpr std::string_view KEY_SValue = "SValue";
    static constexpr std::string_view KEY_NoValueValidation = "NoValueValidation";
    static constexpr std::string_view KEY_Zusatzpruefung = "Zusatzpruefung";

    // Only for getWertParams().
    static constexpr std::string_view KEY_WertZuordnung = "WertZuordnung";
    static constexpr std::string_view KEY_WertTransformation = "WertTransformation";

    // Reserved.
    static constexpr std::string_view KEY_EnumerationFreitextBezeichnung = "EnumerationFreitextBezeichnung";
    static constexpr std::string_view KEY_InterneNr = "InterneNr";
    static constexpr std::string_view KEY_Vordruck = "Vordruck";

    /// The keys that take parameters, and their answers:
    /// - "Validierung" (value, optional const IDefdatenSteuernummer*): true, or throws std::runtime_error.
    /// - "WertZuordnung" (value): a WertZuordnung.
    /// - "WertTransformation" (value, target const IMetaFeld*, kind, parameter, bool negativAlsNull): the new value.
    /// - "MinLaenge", "MaxLaenge" (optional DarstellungsInformation): the length as displayed.
    /// - "Annotation" (name): its text, or empty.
    ///
    /// Any other key gives a copy of what getWert() answers.
    virtual boost::any getWertParams(std::string_view key, const MetaParameter& parameter) const = 0;

    /// The Sachbereich and Kennzahl of one instance; two empty texts when it has none.
    /// `indexWert` is the value of the field's index field, and empty when there is no such field.
    virtual const SbKz& getSbKz(const Indices& indices, std::string_view indexWert) const = 0;

    const std::string& getKennzahl(const Indices& indices, std::string_view indexWert) const {
        return getSbKz(indices, indexWert).second;
    }

    /// Converts a stored value to its displayed form (`zurAnzeige`), or back. Both pointers may be null.
    /// Throws FormalUngueltigException when the value does not fit the field's format.
    virtual std::string convert(const std::string& wert, const DarstellungsInformation* darstellung, bool zurAnzeige,
                                const IDefdatenSteuernummer* defdaten) const = 0;
};

} // namespace ombrelrules_45_0
