/*
 * Checks VAT identification numbers in two forms, with the country code in front or as the bare
 * German digits. Both verifiers test the cheap formal properties first, so that the caller gets
 * the most specific error, and leave the national rule to the validator registry. They keep no
 * state.
 */
#include "rules/runtime/verifiers/UStIdNrVerifiers.h"

#include "rules/runtime/verifiers/UstIdNrValidatorRegistry.h"
#include "rules/runtime/verifiers/Ziffern.h"

#include <algorithm>

namespace ombrelrules_45_0 {
namespace {

using enum VerifierFehlerId;

constexpr std::size_t deutscheLaenge = 9;
constexpr std::size_t minLaenge = 5;
constexpr std::size_t maxLaenge = 12;

bool istGueltigIn(std::string_view land, std::string_view nummer) {
    // A country code without a validator yields null and so counts as invalid.
    const UstIdNrValidator* const validator = UstIdNrValidatorRegistry::getValidator(land);
    return validator && validator->check(nummer);
}

} // namespace

VerifierFehlerId UStIdNrVerifier::check(const std::string& wert, const IDefdatenSteuernummer*) const {
    const auto erlaubt = [](char c) { return istAlphanumerisch(c) || c == '+' || c == '*'; };
    if (wert.size() < 2 || !istGrossbuchstabe(wert[0]) || !istGrossbuchstabe(wert[1]) ||
        !std::ranges::all_of(wert, erlaubt))
        return ustIdNrAufbau;

    const std::string_view land = std::string_view(wert).substr(0, 2);
    const std::string_view nummer = std::string_view(wert).substr(2);
    // This must precede the general limits: "DE12345678" has eight characters after the code,
    // which those limits would accept, yet it deserves the message about the German length.
    if (land == "DE" && nummer.size() != deutscheLaenge)
        return ustIdNrDeutscheLaenge;
    if (nummer.size() < minLaenge)
        return ustIdNrZuKurz;
    if (nummer.size() > maxLaenge)
        return ustIdNrZuLang;
    // The first test lets '+' and '*' through for every country; here they are refused except for
    // "NL", whose rule knows them.
    if (land != "NL" && !std::ranges::all_of(nummer, istAlphanumerisch))
        return ustIdNrUngueltig;
    return istGueltigIn(land, nummer) ? keinFehler : ustIdNrUngueltig;
}

VerifierFehlerId DeutscheUStIdNrVerifier::check(const std::string& wert, const IDefdatenSteuernummer*) const {
    if (wert.size() != deutscheLaenge)
        return deutscheUStIdNrLaenge;
    if (!isDigits(wert) || wert.starts_with('0'))
        return deutscheUStIdNrAufbau;
    // Length, digits and leading zero are settled by now, so a refusal by the German rule can only
    // come from the check digit.
    return istGueltigIn("DE", wert) ? keinFehler : deutscheUStIdNrPruefziffer;
}

} // namespace ombrelrules_45_0
