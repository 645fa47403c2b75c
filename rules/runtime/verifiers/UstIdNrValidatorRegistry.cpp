/*
 * Decides whether the national part of a VAT identification number fits the format and check rule
 * of its country. A lookup by country code yields a table entry, whose function pointer leads to
 * the predicate for that country. The predicates test length and characters before they index or
 * convert the text, because `ziffer` and `zahl` check nothing and `substr` throws when it starts
 * beyond the end; the order of the conditions therefore matters. No state is kept, but the Czech
 * rule reads the current year.
 */
#include "rules/runtime/verifiers/UstIdNrValidatorRegistry.h"

#include "rules/runtime/dates/DeutscheZeit.h"
#include "rules/runtime/dates/FesteDatumsbreite.h"
#include "rules/runtime/verifiers/Pruefziffern.h"
#include "rules/runtime/verifiers/Ziffern.h"

#include <algorithm>
#include <array>
#include <string>

// In every rule `n` is the number without its country code. A remainder of 10 that a rule does not
// reduce matches no check digit, so that such numbers are invalid.

namespace ombrelrules_45_0 {
namespace {

using Nummer = std::string_view;

constexpr std::size_t npos = std::string_view::npos;

// The text must not be empty and has to end in a digit, which the callers establish first.
bool endetAuf(Nummer n, std::int32_t pruefziffer) {
    return ziffer(n.back()) == pruefziffer;
}

bool zwischen(std::int32_t wert, std::int32_t von, std::int32_t bis) {
    return von <= wert && wert <= bis;
}

bool einesVon(char c, std::string_view zeichen) {
    return contains(zeichen, c);
}

/// Whether the digits begin with a date "yyMMdd", once `monatsZuschlag` is taken off the month.
bool beginntMitGeburtsdatum(Nummer n, std::int32_t monatsZuschlag) {
    // Needs at least six digits in `n`. A month written as 55 with an addition of 50 becomes 5, so
    // "755512" is tested as the date "750512".
    const std::int32_t monat = zahl(n.substr(2, 2)) - monatsZuschlag;
    if (!zwischen(monat, 1, 12))
        return false;
    std::string datum(n.substr(0, 6));
    datum[2] = static_cast<char>('0' + monat / 10);
    datum[3] = static_cast<char>('0' + monat % 10);
    return istGueltigesDatum(datum, "yyMMdd");
}

bool austria(Nummer n) {
    constexpr std::array gewichte{1, 2, 1, 2, 1, 2, 1};
    // The 'U' belongs to the number, so the digits begin at the second place. Testing for it first
    // also keeps `substr(1)` within an empty text.
    return n.starts_with('U') && isDigits(n.substr(1), 8) &&
           endetAuf(n, ergaenzung(gewichteteQuersummen(n.substr(1), gewichte) + 4, 10));
}

bool belgien(Nummer n) {
    // The check number lies between 1 and 97. For 01000000 the remainder is 27, so the number has
    // to end in 70.
    return isDigits(n, 10) && einesVon(n[0], "01") && zahl(n.substr(8)) == 97 - zahl(n.substr(0, 8)) % 97;
}

bool britannien(Nummer n) {
    // The three digits select the prefix: up to 499 it has to be "GD", from 500 on "HA".
    if (n.size() == 5 && isDigits(n.substr(2))) // Government departments, then health authorities.
        return n.starts_with(zahl(n.substr(2)) < 500 ? "GD" : "HA");

    const bool mitFiliale = isDigits(n, 12) && zahl(n.substr(9)) != 0;
    if (!(isDigits(n, 9) || mitFiliale) || zahl(n.substr(0, 9)) == 0)
        return false;

    // The last two digits form the check number, hence their weights 10 and 1. With 1000001 in
    // front, the other digits give 8 + 2 = 10: 87 completes the first rule (97), 32 the second (42
    // + 55 = 97). Each rule excludes its own ranges of the first seven digits.
    const std::int32_t summe = gewichteteSumme(n, {8, 7, 6, 5, 4, 3, 2, 10, 1});
    const std::int32_t stamm = zahl(n.substr(0, 7));
    if (summe % 97 == 0)
        return !zwischen(stamm, 100'000, 999'999) && !zwischen(stamm, 9'490'001, 9'700'000) && stamm <= 9'990'000;
    return (summe + 55) % 97 == 0 && !zwischen(stamm, 1, 1'000'000);
}

bool bulgarien(Nummer n) {
    if (isDigits(n, 9)) {
        const std::int32_t rest = gewichteteSumme(n, {1, 2, 3, 4, 5, 6, 7, 8}) % 11;
        // A remainder of 10 is no digit, so a second set of weights decides; only there is 10
        // reduced to 0.
        return endetAuf(n, rest != 10 ? rest : gewichteteSumme(n, {3, 4, 5, 6, 7, 8, 9, 10}) % 11 % 10);
    }
    if (!isDigits(n, 10))
        return false;

    // The addition to the month may be 0, 20 or 40, so that month 52 stands for December.
    const bool geboren = beginntMitGeburtsdatum(n, 0) || beginntMitGeburtsdatum(n, 20) || beginntMitGeburtsdatum(n, 40);
    const bool buerger = geboren && endetAuf(n, gewichteteSumme(n, {2, 4, 8, 5, 10, 9, 7, 3, 6}) % 11 % 10);
    const bool auslaender = endetAuf(n, gewichteteSumme(n, {21, 19, 17, 13, 11, 9, 7, 3, 1}) % 10);
    const bool sonstiger = endetAuf(n, ergaenzung(gewichteteSumme(n, {4, 3, 2, 7, 6, 5, 4, 3, 2}), 11));
    return buerger || auslaender || sonstiger;
}

bool daenemark(Nummer n) {
    return isDigits(n, 8) && n[0] != '0' && gewichteteSumme(n, {2, 7, 6, 5, 4, 3, 2, 1}) % 11 == 0;
}

bool deutschland(Nummer n) {
    return isDigits(n, 9) && n[0] != '0' && pruefeMod11_10(n);
}

bool estland(Nummer n) {
    return isDigits(n, 9) && n.starts_with("10") &&
           endetAuf(n, ergaenzung(gewichteteSumme(n, {3, 7, 1, 3, 7, 1, 3, 7}), 10));
}

bool finnland(Nummer n) {
    return isDigits(n, 8) && endetAuf(n, ergaenzung(gewichteteSumme(n, {7, 9, 10, 5, 8, 4, 2}), 11));
}

/// A key of two characters, then the SIREN.
bool frankreich(Nummer n) {
    if (n.size() != 11 || !isDigits(n.substr(2)))
        return false;
    // Widened because 100 * siren can reach about 10^11, more than 32 bits hold. SIREN 000000001
    // gives 112 % 97, hence the key 15.
    const auto siren = static_cast<std::size_t>(zahl(n.substr(2)));
    if (isDigits(n))
        return static_cast<std::size_t>(zahl(n.substr(0, 2))) == (100 * siren + 12) % 97;

    constexpr std::string_view alphabet = "0123456789ABCDEFGHJKLMNPQRSTUVWXYZ";
    const std::size_t erstes = alphabet.find(n[0]);
    const std::size_t zweites = alphabet.find(n[1]);
    if (erstes == npos || zweites == npos)
        return false;
    // At least one of the two is a letter here, with an index of 10 or more, so neither
    // subtraction goes below zero. The two ranges join without a gap: "9Z" gives 216 + 33 - 10 =
    // 239 and "A0" gives 340 - 100 = 240.
    const std::size_t schluessel = isDigit(n[0]) ? 24 * erstes + zweites - 10 : 34 * erstes + zweites - 100;
    return schluessel % 11 == (siren + 1 + schluessel / 11) % 11;
}

bool griechenland(Nummer n) {
    return isDigits(n, 9) && endetAuf(n, gewichteteSumme(n, {256, 128, 64, 32, 16, 8, 4, 2}) % 11 % 10);
}

/// Seven digits, a check letter and perhaps a second letter. The old form has a letter in second place.
bool irland(Nummer n) {
    // Indexed by the remainder modulo 23, so 'W' stands for 0 and 'A' for 1.
    constexpr std::string_view buchstaben = "WABCDEFGHIJKLMNOPQRSTUV";
    const bool mitZusatz = n.size() == 9 && einesVon(n[8], "ABCDEFGHI");
    if (n.size() != 8 && !mitZusatz)
        return false;

    const bool alteForm = !mitZusatz && istGrossbuchstabe(n[1]);
    // The old form is brought into the order of the new one: "1A23456W" is read as 0234561, whose
    // weighted sum is 92; 92 % 23 is 0, hence 'W'.
    const std::string ziffern = alteForm ? '0' + std::string(n.substr(2, 5)) + n[0] : std::string(n.substr(0, 7));
    if (!isDigits(ziffern))
        return false;
    // The second letter counts from 1 for 'A' and has weight 9. 1234567 sums to 112, remainder 20,
    // check letter 'T'; with a further 'A' it is 121, remainder 6, so "1234567FA".
    const std::int32_t zusatz = mitZusatz ? n[8] - 'A' + 1 : 0;
    return n[7] == buchstaben[(gewichteteSumme(ziffern, {8, 7, 6, 5, 4, 3, 2}) + 9 * zusatz) % 23];
}

bool italien(Nummer n) {
    if (!isDigits(n, 11))
        return false;
    const std::int32_t amt = zahl(n.substr(7, 3));
    return (zwischen(amt, 1, 100) || amt == 120 || amt == 121 || amt == 888 || amt == 999) && pruefeLuhn(n);
}

bool kroatien(Nummer n) {
    return isDigits(n, 11) && pruefeMod11_10(n);
}

/// A company's number has a check digit; a person's begins with the date of birth.
bool lettland(Nummer n) {
    return isDigits(n, 11) && (gewichteteSumme(n, {9, 1, 4, 8, 3, 10, 2, 5, 7, 6, 1}) % 11 == 3 ||
                               istGueltigesDatum(n.substr(0, 6), "ddMMyy"));
}

bool litauen(Nummer n) {
    if (!(isDigits(n, 9) || isDigits(n, 12)))
        return false;
    // The check digit is cut off because the eleven weights would otherwise reach it in a number
    // of nine digits.
    const Nummer stamm = n.substr(0, n.size() - 1);
    return stamm.ends_with('1') && (endetAuf(n, gewichteteSumme(stamm, {1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2}) % 11) ||
                                    endetAuf(n, gewichteteSumme(stamm, {3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4}) % 11 % 10));
}

bool luxemburg(Nummer n) {
    return isDigits(n, 8) && zahl(n.substr(6)) == zahl(n.substr(0, 6)) % 89;
}

bool malta(Nummer n) {
    // The check number lies between 1 and 37: 100001 sums to 3 + 9 = 12, so 25 has to follow.
    return isDigits(n, 8) && zahl(n.substr(0, 6)) > 100'000 &&
           zahl(n.substr(6)) == 37 - gewichteteSumme(n, {3, 4, 6, 7, 8, 9}) % 37;
}

bool niederlande(Nummer n) {
    if (n.size() != 12 || !isDigits(n.substr(10)))
        return false;
    const Nummer stamm = n.substr(0, 9);
    const std::int32_t endung = zahl(n.substr(10));

    // Nine digits, 'B' and two digits, with the ninth digit as check digit: in "000000012B01" the
    // weighted sum is 2, which matches.
    const bool alteForm = endung != 0 && isDigits(stamm) && n[9] == 'B' &&
                          endetAuf(stamm, gewichteteSumme(stamm, {9, 8, 7, 6, 5, 4, 3, 2}) % 11);
    const auto erlaubt = [](char c) { return isDigit(c) || istGrossbuchstabe(c) || c == '+' || c == '*'; };
    // The other form allows letters, '+' and '*' in front of the two final digits. Its check
    // covers the country code too, so "NL" is put back in front.
    return alteForm ||
           (zwischen(endung, 2, 98) && std::ranges::all_of(n, erlaubt) && pruefeMod97_10("NL" + std::string(n)));
}

bool polen(Nummer n) {
    return isDigits(n, 10) && endetAuf(n, gewichteteSumme(n, {6, 5, 7, 2, 3, 4, 5, 6, 7}) % 11);
}

bool portugal(Nummer n) {
    return isDigits(n, 9) && endetAuf(n, ergaenzung(gewichteteSumme(n, {9, 8, 7, 6, 5, 4, 3, 2}), 11) % 10);
}

bool rumaenien(Nummer n) {
    if (n.size() < 5 || n.size() > 10 || !isDigits(n))
        return false;
    // Leading zeros align a shorter number with the weights. "12340" becomes 0000012340 with the
    // sum 34; 340 % 11 is 10, which is reduced to the check digit 0.
    const std::string zehnstellig = std::string(10 - n.size(), '0').append(n);
    return endetAuf(n, 10 * gewichteteSumme(zehnstellig, {7, 5, 3, 2, 1, 7, 5, 3, 2}) % 11 % 10);
}

bool schweden(Nummer n) {
    return isDigits(n, 12) && pruefeLuhn(n.substr(0, 10)) && n.ends_with("01");
}

bool slowakei(Nummer n) {
    // Ten digits are too many for `zahl`, so the remainder is taken from the text.
    return isDigits(n, 10) && n[0] != '0' && einesVon(n[2], "234789") && moduloZiffernfolge(n, 11) == 0;
}

bool slowenien(Nummer n) {
    if (!isDigits(n, 8) || n[0] == '0')
        return false;
    const std::int32_t rest = gewichteteSumme(n, {8, 7, 6, 5, 4, 3, 2}) % 11;
    // Remainder 0 has to be excluded, since (11 - 0) % 10 would otherwise accept the check digit
    // 1. Remainder 1 gives check digit 0.
    return rest != 0 && endetAuf(n, (11 - rest) % 10);
}

/// Seven digits between a character that tells the kind of holder and a check character.
bool spanien(Nummer n) {
    if (n.size() != 9 || !isDigits(n.substr(1, 7)))
        return false;
    const char art = n.front();
    const Nummer ziffern = n.substr(1, 7);

    if (isDigit(n.back()))
        return einesVon(art, "ABCDEFGHJUV") && endetAuf(n, luhnPruefziffer(ziffern));
    // The check value 0 to 9 is an index here, so 'J' stands for 0.
    if (einesVon(art, "ABCDEFGHNPQRSW"))
        return n.back() == "JABCDEFGHI"[luhnPruefziffer(ziffern)];

    // A person. The first character is, or stands for, an eighth digit.
    constexpr std::string_view arten = "0123456789KLMXYZ";
    // Matches `arten` place by place: a digit stands for itself, K, L, M and X for 0, Y for 1 and
    // Z for 2. "Y1234567" is thus read as 11234567; its remainder modulo 23 is 10, which selects
    // 'X'.
    constexpr std::string_view steht = "0123456789000012";
    const std::size_t stelle = arten.find(art);
    return stelle != npos &&
           n.back() == "TRWAGMYFPDXBNJZSQVHLCKE"[moduloZiffernfolge(steht[stelle] + std::string(ziffern), 23)];
}

bool tschechien(Nummer n) {
    if (!isDigits(n))
        return false;
    const auto rest = [](Nummer ziffern) { return gewichteteSumme(ziffern, {8, 7, 6, 5, 4, 3, 2}) % 11; };
    // A birth number; women have 50 added to the month. It has had ten digits since 1954.
    const auto geboren = [n] { return beginntMitGeburtsdatum(n, 0) || beginntMitGeburtsdatum(n, 50); };
    const std::int32_t jahr = zahl(n.substr(0, 2));

    // The length selects the rule. The date test is a lambda so that `substr(2, 2)` is not reached
    // for texts that are too short.
    switch (n.size()) {
    case 8: return n[0] != '9' && endetAuf(n, (11 - rest(n)) % 10);
    // Either a birth number, which has no check digit at this length, or a number with a leading 6
    // that the weights skip. For the latter a remainder of 2 gives check digit 0.
    case 9: return (jahr < 54 && geboren()) || (n[0] == '6' && endetAuf(n, (rest(n.substr(1)) + 8) % 10));
    // A two-digit year below 54 must lie in this century, so it may not exceed the current year:
    // in 2030, "31" to "53" fail.
    case 10: return moduloZiffernfolge(n, 11) == 0 && (jahr >= 54 || jahr <= getAktuellesJahr() % 100) && geboren();
    default: return false;
    }
}

bool ungarn(Nummer n) {
    return isDigits(n, 8) && endetAuf(n, ergaenzung(gewichteteSumme(n, {9, 7, 3, 1, 9, 7, 3}), 10));
}

bool zypern(Nummer n) {
    if (n.size() != 9 || !isDigits(n.substr(0, 8)) || n.starts_with("12"))
        return false;
    // Replaces the digits in first, third, fifth and seventh place; the others count as they are.
    // 20300004 gives 5 + 7 + 1 + 5 = 18, hence the letter 'S'.
    constexpr std::array ersatz{1, 0, 5, 7, 9, 13, 15, 17, 19, 21};
    std::int32_t summe = 0;
    for (std::size_t i = 0; i < 8; i += 2)
        summe += ersatz[ziffer(n[i])] + ziffer(n[i + 1]);
    return n.back() == 'A' + summe % 26;
}

constexpr UstIdNrValidator validatoren[] = {
    {"AT", austria},     {"BE", belgien},     {"BG", bulgarien},  {"CY", zypern},       {"CZ", tschechien},
    {"DE", deutschland}, {"DK", daenemark},   {"EE", estland},    {"EL", griechenland}, {"ES", spanien},
    {"FI", finnland},    {"FR", frankreich},  {"GB", britannien}, {"HR", kroatien},     {"HU", ungarn},
    {"IE", irland},      {"IT", italien},     {"LT", litauen},    {"LU", luxemburg},    {"LV", lettland},
    {"MT", malta},       {"NL", niederlande}, {"PL", polen},      {"PT", portugal},     {"RO", rumaenien},
    {"SE", schweden},    {"SI", slowenien},   {"SK", slowakei},   {"XI", britannien},
};

} // namespace

const UstIdNrValidator* UstIdNrValidatorRegistry::getValidator(std::string_view laenderkuerzel) {
    // The result points into a constant table with static storage, so callers may keep it and must
    // not free it.
    const auto* const validator = std::ranges::find(validatoren, laenderkuerzel, &UstIdNrValidator::laenderkuerzel);
    return validator == std::end(validatoren) ? nullptr : validator;
}

} // namespace ombrelrules_45_0
