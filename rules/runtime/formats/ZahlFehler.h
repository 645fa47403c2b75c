/*
 * Lists the faults of a number as constants, so that the code that finds a fault need not know how
 * it is worded. A fault has one key and, for plain numbers, amounts with cents and amounts
 * without, a pair of ids, from which the sign setting of the field selects one. As inline
 * constants they exist once in the program and for its whole run, so a pointer to one can be
 * handed on freely and compared.
 */
#pragma once

#include "rules/runtime/boundary/ErrorKeys.h"
#include "rules/runtime/checking/FormalerFehlerId.h"

#include <string_view>

namespace ombrelrules_45_0 {

/// One thing that can be wrong with a number, and how each kind of number field words it.
struct ZahlFehler {
    /// The text for a field without a minus sign, and for one with.
    struct Texte {
        // Deliberately implicit: it lets a bare id stand where a pair is expected, as in mitMinus,
        // when the sign setting makes no difference.
        constexpr Texte(FormalerFehlerId beide) : Texte(beide, beide) {}
        constexpr Texte(FormalerFehlerId unsigniert, FormalerFehlerId signiert)
            : unsigniert(unsigniert), signiert(signiert) {}

        FormalerFehlerId unsigniert;
        FormalerFehlerId signiert;
    };

    // Does not own its text, which must last as long as the constant.
    std::string_view key;
    Texte zahl;
    Texte mitCent;
    Texte ohneCent;
};

namespace zahlFehler {

using enum FormalerFehlerId;

/// The text that shows what a value must look like. For a plain number the format chooses it by its decimal places.
constexpr ZahlFehler formfehler(std::string_view key) {
    return {key, {zahlFormat, zahlFormatSigniert}, {centFormat, centFormatSigniert}, {euroFormat, euroFormatSigniert}};
}

inline constexpr ZahlFehler ungueltigeZeichen = formfehler(errorKey::zahlHatUngueltigeZeichen);
inline constexpr ZahlFehler ohneDezimalTrenner = formfehler(errorKey::zahlOhneDezimalTrenner);
inline constexpr ZahlFehler falscheNachkommastellen = formfehler(errorKey::zahlFalscheAnzahlNachkommastellen);
// Only plain numbers have an id of their own for this; the two money kinds fall back on ids that
// show the expected form.
inline constexpr ZahlFehler mitDezimalTrenner{
    errorKey::zahlHatDezimalTrenner, zahlMitDezimalTrenner, centFormat, {euroFormat, euroFormatSigniert}};

// A field without a minus sign objects to any sign, one with it only to the plus. So "+5" and "-5"
// get the same id in an unsigned field, and just the key tells this fault from mitMinus.
inline constexpr ZahlFehler mitPlus{errorKey::zahlMitPlus,
                                    {zahlMitVorzeichen, zahlMitPlus},
                                    {centMitVorzeichen, centMitPlus},
                                    {euroMitVorzeichen, euroMitPlus}};
inline constexpr ZahlFehler mitMinus{errorKey::zahlMitVorzeichen, zahlMitVorzeichen, centMitVorzeichen,
                                     euroMitVorzeichen};
inline constexpr ZahlFehler minusNull{errorKey::zahlNullEnthaeltVorzeichen, zahlNullMitVorzeichen,
                                      centNullMitVorzeichen, euroNullMitVorzeichen};
// The kind of number does not matter here, only the sign setting.
inline constexpr ZahlFehler istNull{errorKey::zahlIstNull,
                                    {zahlIstNull, zahlIstNullSigniert},
                                    {zahlIstNull, zahlIstNullSigniert},
                                    {zahlIstNull, zahlIstNullSigniert}};
inline constexpr ZahlFehler fuehrendeNullen{errorKey::zahlHatFuehrendeNullen, zahlFuehrendeNullen, centFuehrendeNullen,
                                            euroFuehrendeNullen};

inline constexpr ZahlFehler zuVieleZiffern{errorKey::stelligkeitZuLang, zahlZuVieleZiffern, zahlZuVieleZiffern,
                                           zahlZuVieleZiffern};
// zuVieleStellen copies the two money pairs from this constant, so it must stay defined first, and
// a change to those pairs reaches both faults.
inline constexpr ZahlFehler zuVieleVorkommastellen{errorKey::zahlZuvieleVorkommastellen,
                                                   {zahlVorkommastellen, zahlVorkommastellenSigniert},
                                                   {centVorkommastellen, centVorkommastellenSigniert},
                                                   {euroStellen, euroStellenSigniert}};
/// The same in a field without decimal places.
inline constexpr ZahlFehler zuVieleStellen{errorKey::zahlZuvieleVorkommastellen,
                                           {zahlStellen, zahlStellenSigniert},
                                           zuVieleVorkommastellen.mitCent,
                                           zuVieleVorkommastellen.ohneCent};

// In these four the bare ids make signed and unsigned fields share a text, while each kind of
// number keeps its own.
inline constexpr ZahlFehler zuKurz{errorKey::zahlZuKurz, zahlZuKurz, centZuKurz, euroZuKurz};
inline constexpr ZahlFehler zuLang{errorKey::zahlZuLang, zahlZuLang, centZuLang, euroZuLang};
inline constexpr ZahlFehler zuKlein{errorKey::zahlZuKlein, zahlZuKlein, centZuKlein, euroZuKlein};
inline constexpr ZahlFehler zuGross{errorKey::zahlZuGross, zahlZuGross, centZuGross, euroZuGross};

} // namespace zahlFehler

} // namespace ombrelrules_45_0
