/*
 * Checks bank identifier codes and account numbers in steps from the general shape to the country,
 * and for account numbers on to the national layout and the check digits. The first step that
 * fails decides the error reported. Both verifiers take their countries from one table, so a new
 * entry there affects both. The shape test has to stay first, since the later steps cut the text
 * at fixed positions.
 */
#include "rules/runtime/verifiers/BankVerifiers.h"

#include "rules/runtime/text/Pattern.h"
#include "rules/runtime/verifiers/Pruefziffern.h"

#include <algorithm>
#include <map>

namespace ombrelrules_45_0 {
namespace {

using enum VerifierFehlerId;

/// By country: what follows the country code and the check digits.
const std::map<std::string_view, Pattern>& ibanLaender() {
    // Built once, on first use. The keys view string literals, which live as long as the program.
    // They are capitals and the lookup is case-sensitive, so a country code in small letters
    // passes the shape tests but is not found here.
    static const std::map<std::string_view, Pattern> laender{
        {"AD", Pattern("[0-9]{8}[a-zA-Z0-9]{12}")},
        {"AT", Pattern("[0-9]{16}")},
        {"BE", Pattern("[0-9]{12}")},
        {"BG", Pattern("[A-Z]{4}[0-9]{6}[a-zA-Z0-9]{8}")},
        {"CH", Pattern("[0-9]{5}[a-zA-Z0-9]{12}")},
        {"CY", Pattern("[0-9]{8}[a-zA-Z0-9]{16}")},
        {"CZ", Pattern("[0-9]{20}")},
        {"DE", Pattern("[0-9]{18}")},
        {"DK", Pattern("[0-9]{14}")},
        {"EE", Pattern("[0-9]{16}")},
        {"ES", Pattern("[0-9]{20}")},
        {"FI", Pattern("[0-9]{14}")},
        {"FR", Pattern("[0-9]{10}[a-zA-Z0-9]{11}[0-9]{2}")},
        {"GB", Pattern("[A-Z]{4}[0-9]{14}")},
        {"GI", Pattern("[A-Z]{4}[a-zA-Z0-9]{15}")},
        {"GR", Pattern("[0-9]{7}[a-zA-Z0-9]{16}")},
        {"HR", Pattern("[0-9]{17}")},
        {"HU", Pattern("[0-9]{24}")},
        {"IE", Pattern("[A-Z]{4}[0-9]{14}")},
        {"IS", Pattern("[0-9]{22}")},
        {"IT", Pattern("[A-Z][0-9]{10}[a-zA-Z0-9]{12}")},
        {"LI", Pattern("[0-9]{5}[a-zA-Z0-9]{12}")},
        {"LT", Pattern("[0-9]{16}")},
        {"LU", Pattern("[0-9]{3}[a-zA-Z0-9]{13}")},
        {"LV", Pattern("[A-Z]{4}[a-zA-Z0-9]{13}")},
        {"MC", Pattern("[0-9]{10}[a-zA-Z0-9]{11}[0-9]{2}")},
        {"MT", Pattern("[A-Z]{4}[0-9]{5}[a-zA-Z0-9]{18}")},
        {"NL", Pattern("[A-Z]{4}[0-9]{10}")},
        {"NO", Pattern("[0-9]{11}")},
        {"PL", Pattern("[0-9]{24}")},
        {"PT", Pattern("[0-9]{21}")},
        {"RO", Pattern("[A-Z]{4}[a-zA-Z0-9]{16}")},
        {"SE", Pattern("[0-9]{20}")},
        {"SI", Pattern("[0-9]{15}")},
        {"SK", Pattern("[0-9]{20}")},
        {"SM", Pattern("[A-Z][0-9]{10}[a-zA-Z0-9]{12}")},
        {"VA", Pattern("[0-9]{18}")},
    };
    return laender;
}

/// French overseas territories, whose banks have their own BIC country but French IBANs.
constexpr std::string_view ueberseegebiete[] = {"BL", "GF", "GP", "MF", "MQ", "PM", "RE", "YT"};

} // namespace

VerifierFehlerId BICVerifier::check(const std::string& wert, const IDefdatenSteuernummer*) const {
    // Six letters and two further characters, optionally followed by three more: 8 or 11
    // characters.
    static const Pattern aufbau("[a-zA-Z]{6}[0-9a-zA-Z]{2}(?:[0-9a-zA-Z]{3})?");
    if (!aufbau.matches(wert))
        return bicAufbau;
    // The country stands in the fifth and sixth characters.
    const std::string_view land = std::string_view(wert).substr(4, 2);
    // The overseas codes count only here. The account number check does not consult them, so an
    // IBAN beginning with one of them fails with ibanLaendercode.
    return ibanLaender().contains(land) || std::ranges::count(ueberseegebiete, land) > 0 ? keinFehler : bicLaendercode;
}

VerifierFehlerId IBANVerifier::check(const std::string& wert, const IDefdatenSteuernummer*) const {
    // Requires at least five characters, so cutting off the first four below leaves something to
    // test.
    static const Pattern aufbau("[a-zA-Z]{2}[0-9]{2}[0-9a-zA-Z]{1,30}");
    if (!aufbau.matches(wert))
        return ibanAufbau;

    const auto land = ibanLaender().find(wert.substr(0, 2));
    if (land == ibanLaender().end())
        return ibanLaendercode;

    const std::string bban = wert.substr(4);
    // The last ten of the 18 German digits are the account number. All zeros would satisfy the
    // digit pattern, so this case is rejected separately, with the same error as a wrong national
    // layout.
    const bool ohneKontonummer = land->first == "DE" && bban.ends_with("0000000000");
    if (!land->second.matches(bban) || ohneKontonummer)
        return ibanLandesaufbau;
    // The check runs over the text with country code and check digits moved to the end, as ISO
    // 13616 lays down.
    return pruefeMod97_10(bban + wert.substr(0, 4)) ? keinFehler : ibanPruefziffer;
}

} // namespace ombrelrules_45_0
