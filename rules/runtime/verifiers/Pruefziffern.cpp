/*
 * Computes and compares check digits. The weighted methods add up products of digit and weight and
 * differ in what they make of each product and in how the sum becomes a digit; the others carry a
 * remainder, a product or a plain sum along the text. The digits must have been checked
 * beforehand, except for pruefeMod97_10().
 */
#include "rules/runtime/verifiers/Pruefziffern.h"

#include "rules/runtime/verifiers/Ziffern.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace ombrelrules_45_0 {
namespace {

void requireNichtNegativ(std::int32_t n) {
    if (n < 0)
        throw std::domain_error("Parameter ist negativ.");
}

/// Adds up what `term` makes of each digit times its weight.
template <class Term>
std::int32_t summeDerProdukte(std::string_view ziffern, Gewichte gewichte, Term term) {
    std::int32_t summe = 0;
    for (std::size_t i = 0; i < std::min(ziffern.size(), gewichte.size()); ++i)
        summe += term(ziffer(ziffern[i]) * gewichte[i]);
    return summe;
}

// Both callers also read the last character, so the text must not be empty.
std::string_view ohnePruefziffer(std::string_view ziffern) {
    return ziffern.substr(0, ziffern.size() - 1);
}

} // namespace

std::int32_t letzteZiffer(std::int32_t n) {
    requireNichtNegativ(n);
    return n % 10;
}

std::int32_t quersumme(std::int32_t n) {
    requireNichtNegativ(n);
    std::int32_t summe = 0;
    for (; n > 0; n /= 10)
        summe += n % 10;
    return summe;
}

std::int32_t einstelligeQuersumme(std::int32_t n) {
    do
        n = quersumme(n);
    while (n >= 10);
    return n;
}

std::int32_t gewichteteSumme(std::string_view ziffern, Gewichte gewichte) {
    return summeDerProdukte(ziffern, gewichte, std::identity());
}

std::int32_t gewichteteSumme(std::string_view ziffern, std::initializer_list<std::int32_t> gewichte) {
    return gewichteteSumme(ziffern, Gewichte(gewichte));
}

std::int32_t gewichteteQuersummen(std::string_view ziffern, Gewichte gewichte) {
    return summeDerProdukte(ziffern, gewichte, quersumme);
}

std::int32_t moduloZiffernfolge(std::string_view ziffern, std::int32_t divisor) {
    std::int32_t rest = 0;
    // Reducing at each digit keeps the value below ten times the divisor, whatever the length:
    // "123" by 7 goes 1, 5, 4.
    for (const char c : ziffern)
        rest = (10 * rest + ziffer(c)) % divisor;
    return rest;
}

std::int32_t luhnPruefziffer(std::string_view ziffern) {
    std::int32_t summe = 0;
    bool doppelt = ziffern.size() % 2 == 1; // The last digit is always doubled.
    for (const char c : ziffern) {
        summe += doppelt ? quersumme(2 * ziffer(c)) : ziffer(c);
        doppelt = !doppelt;
    }
    return ergaenzung(summe, 10);
}

bool pruefeLuhn(std::string_view ziffern) {
    return ziffer(ziffern.back()) == luhnPruefziffer(ohnePruefziffer(ziffern));
}

bool pruefeMod11_10(std::string_view ziffern) {
    std::int32_t produkt = 10;
    for (const char c : ohnePruefziffer(ziffern)) {
        const std::int32_t summe = (produkt + ziffer(c)) % 10;
        // A sum of 0 counts as 10, which keeps the product between 1 and 10. For "1" the sum is 1
        // and the product 2, so the check digit is 9.
        produkt = 2 * (summe == 0 ? 10 : summe) % 11;
    }
    return ziffer(ziffern.back()) == (11 - produkt) % 10;
}

bool pruefeMod97_10(std::string_view text) {
    constexpr std::string_view alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ+*";
    std::size_t rest = 0;
    for (const char c : text) {
        const std::size_t wert = alphabet.find(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
        if (wert == std::string_view::npos)
            return false;
        // Letters and signs have two-digit values and shift the remainder by two places: after a
        // remainder of 3, 'A' gives 310, which leaves 19.
        rest = ((wert < 10 ? 10 : 100) * rest + wert) % 97;
    }
    return rest == 1;
}

bool pruefe11erVerfahren(std::string_view ziffern, std::int32_t pruefziffer, Gewichte gewichte) {
    // A sum of 25 calls for 8. A sum that leaves 1 calls for 10, which no single digit matches, so
    // such a number fails.
    return pruefziffer == ergaenzung(gewichteteSumme(ziffern, gewichte), 11);
}

bool pruefe11erVerfahrenNRW(std::string_view ziffern, std::int32_t pruefziffer, Gewichte gewichte) {
    return pruefziffer == gewichteteSumme(ziffern, gewichte) % 11;
}

bool pruefeModifiziertes11erVerfahren(std::string_view ziffern, std::int32_t pruefziffer, Gewichte gewichte) {
    // From 10 to 19 this equals the digit sum, but beyond that it does not: 27 gives 8, not 9.
    const auto term = [](std::int32_t produkt) { return produkt < 10 ? produkt : produkt % 10 + 1; };
    return pruefziffer == ergaenzung(summeDerProdukte(ziffern, gewichte, term), 10);
}

bool pruefe2erVerfahren(std::string_view ziffern, std::int32_t pruefziffer, Gewichte gewichte, Gewichte summanden) {
    std::int32_t summe = 0;
    for (std::size_t i = 0; i < std::min({ziffern.size(), gewichte.size(), summanden.size()}); ++i)
        summe += einstelligeQuersumme(letzteZiffer(summanden[i] + ziffer(ziffern[i])) * gewichte[i]);
    return pruefziffer == ergaenzung(summe, 10);
}

} // namespace ombrelrules_45_0
