#pragma once

#include "rules/runtime/meta/MetaDatenartVZApp.h"

// The made-up data kinds on which the runtime is tested.

namespace ombrelrules_45_0::test {

/// The tables of a rule set, which a test may change before it builds them.
struct Entwurf {
    DatenartDeskriptor datenart;
    std::vector<ContainerDeskriptor> container;
    std::vector<FeldDeskriptor> felder;
    std::vector<RegelDeskriptor> regeln;

    /// Appends a field whose unique name is the last element of its path.
    FeldDeskriptor& addFeld(const std::string& pfad, const FormatDaten& format, std::int32_t maxZeile = 1);
    FeldDeskriptor& getFeld(std::string_view uniqueName);

    /// Allows printable ASCII, the letters of Latin-1 and the euro sign.
    std::unique_ptr<MetaDatenartVZApp> build() const;
};

/// Shaped like the balance sheet: no Usb, index field or rule record, and every field has the indices [1, row].
Entwurf bilanzEntwurf();

/// The same with what the balance sheet lacks: a form that repeats and has a Usb, a group with an index field,
/// a sort order, annotations and a rule record.
Entwurf anlagenEntwurf();

/// These two, built once.
const MetaDatenartVZApp& bilanz();
const MetaDatenartVZApp& anlagen();

namespace format {
inline constexpr std::string_view arten[] = {"A", "Bcd", "Ä"};
inline constexpr std::string_view artenAngezeigt[] = {"Acker", "Bauland", "Ähren"};

inline constexpr StringFormatDaten text{.maxLaenge = 99999, .metaMinLaenge = 1, .metaMaxLaenge = 99999};
inline constexpr ZahlFormatDaten betrag{.vorzeichen = true,
                                        .nullErlaubt = true,
                                        .vorkommastellen = 13,
                                        .nachkommastellen = 2,
                                        .minLaenge = 4,
                                        .maxLaenge = 17,
                                        .geldBetrag = true};
inline constexpr ZahlFormatDaten anzahl{.nullErlaubt = true, .vorkommastellen = 4, .nachkommastellen = 0};
inline constexpr DatumFormatDaten datum{.format = "yyyy-MM-dd"};
inline constexpr DatumBereichFormatDaten zeitraum{.format = "dd.MM.yyyy", .trenner = "-"};
inline constexpr JaFormatDaten ja{"1"};
inline constexpr JaNeinFormatDaten jaNein{"true", "false"};
inline constexpr VordefiniertFormatDaten steuernummer{13, 13, "Steuernummer"};
inline constexpr VordefiniertFormatDaten idNr{11, 11, "IDNr"};
inline constexpr EnumerationFormatDaten art{.werte = arten, .oberflaechenwerte = artenAngezeigt, .sValue = "A"};
} // namespace format

/// Unique names.
namespace feld {
// In /Kontext/gcd, with one row.
inline const std::string name = "gcd:genInfo.company.id.name"; ///< Text, mandatory.
inline const std::string steuernummer = "gcd:steuernummer";
inline const std::string stichtag = "gcd:stichtag";
inline const std::string zeitraum = "gcd:zeitraum";
inline const std::string bilanzBeigefuegt = "gcd:bilanzBeigefuegt"; ///< Ja.
inline const std::string mitGewinn = "gcd:mitGewinn";               ///< JaNein.
// In /Kontext/gcd, with 9999 rows.
inline const std::string gesellschafterId = "gcd:genInfo.company.id.shareholder.id"; ///< Text.
inline const std::string gesellschafterIdNr = "gcd:gesellschafterIdNr";
// Amounts in /Kontext/hgb; the last two have 9999 rows.
inline const std::string aktiva = "gaap:bs.ass";
inline const std::string passiva = "gaap:bs.eqLiab";
inline const std::string einlage = "gaap:einlage";
inline const std::string entnahme = "gaap:entnahme";
// In /Header/ndh.
inline const std::string ticket = "ndh:NutzdatenTicket"; ///< Text.

// Only in anlagen(). In /Anlage, with the indices [5, 1] and up to 3 Usb.
inline const std::string anlageNummer = "anlageNummer"; ///< A whole number.
inline const std::string anlageSumme = "anlageSumme";   ///< An amount.
// In /Anlage/Flaeche, with the indices [5, 4, 1]; the yield has 9 rows.
inline const std::string flaecheArt = "flaecheArt";       ///< The index field, one of format::arten.
inline const std::string flaecheErtrag = "flaecheErtrag"; ///< An amount.
} // namespace feld

} // namespace ombrelrules_45_0::test
