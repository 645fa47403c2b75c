#pragma once

#include <string_view>

namespace ombrelrules_45_0 {

/// The keys of `IFormatDefinition::getWert`, each with the type of its value.
namespace formatKey {

// Every format.
inline constexpr std::string_view feldtyp = "Feldtyp";     ///< std::string
inline constexpr std::string_view minLaenge = "MinLaenge"; ///< std::int32_t
inline constexpr std::string_view maxLaenge = "MaxLaenge"; ///< std::int32_t

// Texts and enumerations.
inline constexpr std::string_view muster = "Muster";                       ///< std::string
inline constexpr std::string_view fehlertext = "Fehlertext";               ///< std::string
inline constexpr std::string_view sValue = "SValue";                       ///< std::string
inline constexpr std::string_view zeilenumbruch = "Zeilenumbruch";         ///< bool
inline constexpr std::string_view noValueValidation = "NoValueValidation"; ///< bool
/// std::vector<std::string>
inline constexpr std::string_view enumerationWerte = "EnumerationWerte";
/// std::vector<std::string>
inline constexpr std::string_view enumerationOberflaechenwerte = "EnumerationOberflaechenwerte";
/// FormatDefinitionString::KategorieWerte
inline constexpr std::string_view enumerationCategoryValues = "EnumerationCategoryValues";

// Check boxes.
inline constexpr std::string_view wertWahr = "WertWahr";     ///< std::string
inline constexpr std::string_view wertFalsch = "WertFalsch"; ///< std::string

// Numbers.
inline constexpr std::string_view vorzeichen = "Vorzeichen";                   ///< bool
inline constexpr std::string_view nullErlaubt = "NullErlaubt";                 ///< bool
inline constexpr std::string_view fuehrendeNullen = "FuehrendeNullen";         ///< bool
inline constexpr std::string_view vorkommastellen = "Vorkommastellen";         ///< std::int32_t
inline constexpr std::string_view nachkommastellen = "Nachkommastellen";       ///< std::int32_t
inline constexpr std::string_view maxNachkommastellen = "MaxNachkommastellen"; ///< std::int32_t

// Dates.
inline constexpr std::string_view format = "Format";                 ///< std::string, such as "JJJJ-MM-TT"
inline constexpr std::string_view teilBekanntArt = "TeilBekanntArt"; ///< std::string

} // namespace formatKey

/// The values of "Feldtyp". A predefined type goes by its own name.
namespace feldtyp {

inline constexpr std::string_view zahl = "Zahl";
inline constexpr std::string_view geldBetragMitCent = "GeldBetragMitCent";
inline constexpr std::string_view geldBetragOhneCent = "GeldBetragOhneCent";
inline constexpr std::string_view string = "String";
inline constexpr std::string_view enumeration = "Enumeration";
inline constexpr std::string_view nichtAbgeschlosseneEnumeration = "NichtAbgeschlosseneEnumeration";
inline constexpr std::string_view datum = "Datum";
inline constexpr std::string_view datumBereich = "DatumBereich";
inline constexpr std::string_view ja = "Ja";
inline constexpr std::string_view jaNein = "JaNein";

} // namespace feldtyp

} // namespace ombrelrules_45_0
