/*
 * Checks file numbers in their stored form, which is digits only, and converts them from and to
 * the written form, which ends in '@' and the abbreviation of a Land. A table joins each Land to a
 * schema that holds its mask, kind digit, length and check digit method. The check finds the Land
 * by the leading digits, conversion to the stored form finds it by the abbreviation. That
 * conversion tests only the mask, so its result still needs the check, whereas the way back runs
 * the check itself.
 */
#include "rules/runtime/verifiers/EWAzVerifier.h"

#include "rules/runtime/boundary/ErrorKeys.h"
#include "rules/runtime/boundary/IDefdatenSteuernummer.h"
#include "rules/runtime/checking/FehlerLookup.h"
#include "rules/runtime/text/Pattern.h"
#include "rules/runtime/verifiers/Bewertungsaemter.h"
#include "rules/runtime/verifiers/Pruefziffern.h"
#include "rules/runtime/verifiers/SteuernummerVerifiers.h"
#include "rules/runtime/verifiers/Ziffern.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace ombrelrules_45_0 {
namespace {

using enum VerifierFehlerId;

// The stored form begins with the tax office and the kind digit.
constexpr std::size_t stellenFinanzamt = 4;
constexpr std::size_t beginnRest = 5;

// Needs at least four digits, which callers ensure through the length test.
std::int32_t finanzamtVon(std::string_view az) {
    return zahl(az.substr(0, stellenFinanzamt));
}

/// The digits that the weights apply to: all but the kind digit.
std::string ohneArt(std::string_view az) {
    return std::string(az).erase(stellenFinanzamt, 1);
}

bool mitQuersummen(std::string_view az, const IDefdatenSteuernummer&) {
    // The 17 weights match the 19 stored digits less kind digit and check digit. The two leading
    // zeros leave the first half of the office number out of the sum.
    constexpr std::array gewichte{0, 0, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2};
    return ziffer(az.back()) == ergaenzung(gewichteteQuersummen(ohneArt(az), gewichte), 10);
}

bool wieNiedersachsen(std::string_view az, const IDefdatenSteuernummer&) {
    // Also 17 weights, but here the check digit is compared with the last digit of the sum and not
    // with a complement.
    return ziffer(az.back()) ==
           letzteZiffer(gewichteteSumme(ohneArt(az), {0, 0, 1, 3, 7, 1, 3, 7, 1, 3, 7, 1, 3, 7, 1, 3, 7}));
}

bool wieNordrheinWestfalen(std::string_view az, const IDefdatenSteuernummer&) {
    // The 13 weights match the 15 stored digits less kind digit and check digit; only the first
    // office digit has no influence.
    return ziffer(az.back()) == letzteZiffer(gewichteteSumme(ohneArt(az), {0, 1, 2, 3, 4, 7, 8, 9, 2, 3, 4, 7, 8}));
}

bool wieSteuernummer(std::string_view az, const IDefdatenSteuernummer& defdaten) {
    // Passes the whole stored text, kind digit included. The specific error is lost here, so any
    // objection to the tax number is reported as a wrong check digit.
    return SteuernummerVerifier::pruefeSteuernummer(az, finanzamtVon(az), defdaten) == keinFehler;
}

/// One way of numbering the files. In a mask, Z is a digit, B a capital letter and '-' an optional separator.
struct Schema {
    // Alternatives are separated by '|' and must contain equally many digits, because `laenge` is
    // a single value. They differ in where separators may stand.
    std::string_view maske;
    /// How many digits of the tax office the mask begins with.
    std::size_t stellenAmt;
    // Inserted by convert and demanded by check.
    char art;
    // Length of the stored form: the digits of the mask, the office digits it leaves out, and the
    // kind digit. For `steuernummer` that is 10 + 2 + 1 = 13.
    std::size_t laenge;
    bool (*stimmtPruefziffer)(std::string_view az, const IDefdatenSteuernummer& defdaten);
};

constexpr Schema standard{
    .maske = "ZZZ-ZZZ-ZZZZ-ZZZ-ZZZ-Z@BB|ZZZ-ZZZ-9ZZ-ZZZZ-ZZZ-Z@BB",
    .stellenAmt = 3,
    .art = '4',
    .laenge = 19,
    .stimmtPruefziffer = mitQuersummen,
};
constexpr Schema steuernummer{
    .maske = "ZZ-ZZZ-ZZZZZ@BB",
    .stellenAmt = 2,
    .art = '0',
    .laenge = 13,
    .stimmtPruefziffer = wieSteuernummer,
};
constexpr Schema badenWuerttemberg{
    .maske = "ZZ-ZZZ-9-ZZZZZZ-ZZZ-Z@BB|ZZ-ZZZ-ZZZZ-ZZZ-ZZZ-Z@BB|ZZ-ZZZ-7-ZZZZZ-ZZZZ-Z@BB",
    .stellenAmt = 2,
    .art = '4',
    .laenge = 19,
    .stimmtPruefziffer = mitQuersummen,
};
constexpr Schema hessen{
    .maske = "ZZ-ZZZ-ZZZZ-ZZZ-ZZZ-Z@BB|ZZ-ZZZ-7-ZZZZZ-ZZZZ-Z@BB",
    .stellenAmt = 2,
    .art = '4',
    .laenge = 19,
    .stimmtPruefziffer = mitQuersummen,
};
constexpr Schema niedersachsen{
    .maske = "ZZ-ZZZ-ZZZZ-ZZZ-ZZZ-Z@BB|ZZ-ZZZ-9ZZ-ZZZZ-ZZZ-Z@BB",
    .stellenAmt = 2,
    .art = '4',
    .laenge = 19,
    .stimmtPruefziffer = wieNiedersachsen,
};
constexpr Schema nordrheinWestfalen{
    .maske = "ZZZ-ZZZ-Z-ZZZZZ-Z@BB",
    .stellenAmt = 3,
    .art = '5',
    .laenge = 15,
    .stimmtPruefziffer = wieNordrheinWestfalen,
};

struct Land {
    std::string_view kuerzel;
    /// What the numbers of its tax offices begin with.
    std::int32_t nummer;
    // A reference, so that several Länder can share one schema; the schemas are constants that
    // outlive the table.
    const Schema& schema;
};

constexpr Land laender[] = {
    {"BW", 28, badenWuerttemberg}, {"BY", 9, standard},           {"BE", 11, steuernummer}, {"BB", 30, standard},
    {"HB", 24, steuernummer},      {"HH", 22, steuernummer},      {"HE", 26, hessen},       {"MV", 40, standard},
    {"NI", 23, niedersachsen},     {"NW", 5, nordrheinWestfalen}, {"RP", 27, standard},     {"SL", 10, standard},
    {"SN", 32, standard},          {"ST", 31, standard},          {"SH", 21, steuernummer}, {"TH", 41, standard},
};

// Searches the table by whichever column the member pointer names, and gives null when no row
// fits.
template <class Value>
const Land* findLand(Value Land::*member, const Value& value) {
    const Land* const land = std::ranges::find(laender, value, member);
    return land == std::end(laender) ? nullptr : land;
}

/// Null when the text is not made of digits, or belongs to no Land.
const Land* landVon(std::string_view az) {
    if (!isDigits(az))
        return nullptr;
    // Only the Länder numbered 5 and 9 have a one-digit number: "5101" is looked up as 5, "2801"
    // as 28.
    const bool einstellig = az.starts_with('5') || az.starts_with('9');
    return findLand(&Land::nummer, zahl(az.substr(0, einstellig ? 1 : 2)));
}

bool hatGespeicherteForm(std::string_view az, const Land& land) {
    // The length is tested first, which makes the fixed positions read below exist. A kind digit
    // that some schema uses, but not this one, passes here so that check can report it as
    // aktenzeichenArt.
    if (az.size() != land.schema.laenge || !contains("045", az[stellenFinanzamt]))
        return false;
    if (land.kuerzel == "SH") {
        // The three digits after the kind digit must lie between 001 and 898.
        const std::int32_t bezirk = zahl(az.substr(beginnRest, 3));
        return bezirk >= 1 && bezirk <= 898;
    }
    // Index 8 is the single digit after the second group of the mask. Only 1 and 3 are accepted,
    // while the mask lets any digit through, so convert can produce a number that check rejects.
    return land.kuerzel != "NW" || contains("13", az[8]);
}

// Turns "ZZ-" into "\d\d[ /.-]?". The separators allowed here must be the same as those convert
// strips, or they would end up in the stored form.
std::string pseudoRegexToRegex(std::string_view maske) {
    std::string regex;
    for (const char c : maske) {
        if (c == 'Z')
            regex += "\\d";
        else if (c == 'B')
            regex += "[A-Z]";
        else if (c == '-')
            regex += "[ /.-]?";
        else if (isDigit(c) || c == '@' || c == '|')
            regex += c;
        else
            throw std::domain_error(std::string("Unhandled character in pseudo-regex encountered: '") + c + '\'');
    }
    return regex;
}

std::string fehlertext() {
    return UtilFehlerLookup().getFehlertext(errorKey::ungueltigesEinheitswertAktenzeichen, aktenzeichenAufbau);
}

void requireDefdaten(const IDefdatenSteuernummer* defdaten) {
    if (!defdaten)
        throw std::invalid_argument("Der Parameter IDefdatenSteuernummer ist nullptr.");
}

} // namespace

VerifierFehlerId EWAzVerifier::check(const std::string& wert, const IDefdatenSteuernummer* defdaten) const {
    requireDefdaten(defdaten);
    const Land* const land = landVon(wert);
    if (!land || !hatGespeicherteForm(wert, *land))
        return aktenzeichenAufbau;
    const std::int32_t finanzamt = finanzamtVon(wert);
    // Offices outside the fixed table are still accepted when the caller's data names them as test
    // offices.
    if (!istBewertungsamt(finanzamt) && !defdaten->existsEWAzTestBundesfinanzamtnummer(finanzamt))
        return aktenzeichenFinanzamt;
    if (wert[stellenFinanzamt] != land->schema.art)
        return aktenzeichenArt;
    return land->schema.stimmtPruefziffer(wert, *defdaten) ? keinFehler : aktenzeichenPruefziffer;
}

KonvertierungsErgebnis EWAzVerifier::convert(const std::string& wert, const IDefdatenSteuernummer* defdaten) const {
    requireDefdaten(defdaten);
    const std::size_t trenner = wert.find('@');
    // Without an '@' the whole text is taken for the abbreviation, so a bare file number ends in
    // the exception below and not in an error text.
    const std::string kuerzel = trenner == std::string::npos ? wert : wert.substr(trenner + 1);
    if (kuerzel.empty())
        return {wert, fehlertext()};

    const Land* const land = findLand(&Land::kuerzel, std::string_view(kuerzel));
    // The abbreviation must be known both to the caller's data and to the table. An unknown one
    // throws, whereas a badly formed number is handed back unchanged with an error text.
    if (!defdaten->existsLaenderkuerzel(kuerzel) || !land)
        throw std::invalid_argument("Das übergebene Bundeslandkürzel \"" + kuerzel + "\" ist nicht gültig.");
    const Schema& schema = land->schema;
    // Every mask contains '@', so after a match `trenner` is a real position and only digits and
    // separators stand before it.
    if (!getCachedPattern(pseudoRegexToRegex(schema.maske)).matches(wert))
        return {wert, fehlertext()};

    const std::string ziffern = replaceChars(wert.substr(0, trenner), " /.-", "");
    const std::string finanzamt = bildeBundesfinanzamtsnummer(land->nummer, ziffern.substr(0, schema.stellenAmt));
    // Puts the kind digit, which the written form lacks, between the office number and the
    // remaining digits.
    return {finanzamt + schema.art + ziffern.substr(schema.stellenAmt), {}};
}

KonvertierungsErgebnis EWAzVerifier::convertBack(const std::string& wert, const IDefdatenSteuernummer* defdaten) const {
    // Has to precede the dereference below: a number that passes is certain to have a Land.
    if (check(wert, defdaten) != keinFehler)
        return {wert, "Konvertiere nur gültige Aktenzeichen. " + fehlertext()};
    const Land& land = *landVon(wert);
    // Removes the kind digit and then the leading office digits that the mask omits. A Brandenburg
    // number starting 30464 becomes 3046 and then 046, since its mask keeps three of the four.
    return {ohneArt(wert).substr(stellenFinanzamt - land.schema.stellenAmt) + '@' + std::string(land.kuerzel), {}};
}

} // namespace ombrelrules_45_0
