#pragma once

#include "rules/runtime/dates/DatumBereichText.h"
#include "rules/runtime/dates/TeilbekanntesDatum.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <variant>

namespace ombrelrules_45_0 {

// How a rule set describes the format of a field. The records can be constants; a format copies what it needs of them.

/// For a length or a number of digits: there is no such limit.
inline constexpr std::int32_t unbegrenzt = -1;

using TextListe = std::span<const std::string_view>;

/// A number or an amount of money.
struct ZahlFormatDaten {
    bool vorzeichen = false; ///< A minus sign is allowed.
    bool nullErlaubt = false;
    bool fuehrendeNullen = false;
    std::int32_t vorkommastellen = unbegrenzt;
    /// Exactly so many decimal places; at least so many when there is a maximum.
    std::int32_t nachkommastellen = unbegrenzt;
    std::int32_t maxNachkommastellen = unbegrenzt;
    std::int32_t minLaengePruefung = unbegrenzt;
    std::int32_t minLaenge = unbegrenzt; ///< Published, not enforced.
    std::int32_t maxLaengePruefung = unbegrenzt;
    std::int32_t maxLaenge = unbegrenzt; ///< Published, not enforced.
    bool geldBetrag = false;
    std::string_view minWert; ///< With '.' as its separator; empty for none.
    std::string_view maxWert;
};

/// Free text.
struct StringFormatDaten {
    std::int32_t minLaenge = unbegrenzt;
    std::int32_t maxLaenge = unbegrenzt;
    std::int32_t metaMinLaenge = unbegrenzt; ///< What the field's meta data report; not enforced.
    std::int32_t metaMaxLaenge = unbegrenzt;
    std::string_view muster;     ///< A regular expression; empty for none.
    std::string_view fehlertext; ///< For a value that does not match it.
    bool zeilenumbruch = false;  ///< Line breaks are allowed.
    bool noValueValidation = false;
};

struct DatumFormatDaten {
    std::string_view format;
    bool pruefeAb1900 = false;
    TeilBekanntArt teilBekanntArt = TeilBekanntArt::Bekannt;
};

struct DatumBereichFormatDaten {
    std::string_view format; ///< Of one of the two dates.
    bool pruefeAb1900 = false;
    std::string_view trenner;
    Jahreswechsel jahreswechsel = Jahreswechsel::keiner;
};

struct JaFormatDaten {
    std::string_view trueValue;
};

struct JaNeinFormatDaten {
    std::string_view trueValue;
    std::string_view falseValue;
};

/// A type with a verifier of its own, such as "Steuernummer".
struct VordefiniertFormatDaten {
    std::int32_t minLaenge = unbegrenzt;
    std::int32_t maxLaenge = unbegrenzt;
    std::string_view typName;
};

/// One of a list of values.
struct EnumerationFormatDaten {
    std::string_view fehlertext;
    TextListe werte;
    TextListe oberflaechenwerte; ///< How the values are displayed, in their order.
    TextListe kategorien;        ///< The names of the attributes that each value has.
    TextListe kategorieWerte;    ///< For each value in turn, one entry for each category.
    std::string_view sValue;
};

/// Free text with a list of proposals.
struct OffeneEnumerationFormatDaten {
    std::int32_t maxLaenge = unbegrenzt;
    TextListe werte;
};

/// One of the values in a column of a table. The column "<spalte>_Display" holds how they are displayed, and the
/// columns
/// "<spalte>.<kategorie>" their attributes.
struct TabellenEnumerationFormatDaten {
    std::string_view fehlertext;
    std::string_view tabelle;
    std::string_view spalte;
    TextListe kategorieSpalten; ///< The columns by which the allowed values can be narrowed.
};

/// The index of the alternative is the format's kind code.
using FormatDaten = std::variant<ZahlFormatDaten, StringFormatDaten, DatumFormatDaten, DatumBereichFormatDaten,
                                 JaFormatDaten, JaNeinFormatDaten, VordefiniertFormatDaten, EnumerationFormatDaten,
                                 OffeneEnumerationFormatDaten, TabellenEnumerationFormatDaten>;

} // namespace ombrelrules_45_0
