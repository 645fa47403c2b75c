/*
 * Accepts an e-mail address when it fits one pattern and its last domain label is in a list, which
 * is loaded once on the first check.
 */
#include "rules/runtime/verifiers/EMailVerifier.h"

#include "rules/runtime/text/Pattern.h"
#include "rules/runtime/text/Strings.h"

#include <unordered_set>

namespace ombrelrules_45_0 {
namespace {

std::unordered_set<std::string> ladeTopLevelDomains(std::string_view liste) {
    // Drops the version line; the list must therefore never be without a first line.
    const std::vector<std::string> zeilen = split(toLower(liste), '\n');
    return {zeilen.begin() + 1, zeilen.end()};
}

} // namespace

VerifierFehlerId EMailVerifier::check(const std::string& wert, const IDefdatenSteuernummer*) const {
    static const std::string label = "[a-zA-Z0-9](?:[a-zA-Z0-9-]{0,61}[a-zA-Z0-9])?";
    static const Pattern adresse("[a-zA-Z0-9.!#$%&'*+/=?^_`{|}~-]+@" + label + "(?:\\." + label + ")*");
    static const auto topLevelDomains = ladeTopLevelDomains(topLevelDomainListe());

    // Cuts after the last '@' or '.', so a domain without dots is itself looked up.
    const bool gueltig =
        adresse.matches(wert) && topLevelDomains.contains(toLower(wert.substr(wert.find_last_of("@.") + 1)));
    return gueltig ? VerifierFehlerId::keinFehler : VerifierFehlerId::emailUngueltig;
}

} // namespace ombrelrules_45_0
