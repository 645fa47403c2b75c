/*
 * Checks tax numbers in their federal form and translates between that form and the one in which a
 * Land writes them. The definition data supply the lengths and texts of the parts, the barred
 * patterns and the check digit method. Checking goes from the form through the office and the
 * district to the barred patterns and the check digit, and stops at the first failure.
 * convertBack() runs this check before it cuts the number up, whereas convert() tests only the
 * written form and the office's leading digits, so its result still has to pass check().
 */
#include "rules/runtime/verifiers/SteuernummerVerifiers.h"

#include "rules/runtime/boundary/ErrorKeys.h"
#include "rules/runtime/boundary/IDefdatenSteuernummer.h"
#include "rules/runtime/boundary/IFormatierung.h"
#include "rules/runtime/boundary/IPruefziffernverfahrenDefinition.h"
#include "rules/runtime/checking/FehlerLookup.h"
#include "rules/runtime/text/Matcher.h"
#include "rules/runtime/text/Pattern.h"
#include "rules/runtime/verifiers/Pruefziffern.h"
#include "rules/runtime/verifiers/Ziffern.h"

#include <optional>
#include <stdexcept>

namespace ombrelrules_45_0 {
namespace {

using enum VerifierFehlerId;

// The federal form: "LLFF0" and seven digits for district and serial number, then the check digit.
constexpr std::size_t laenge = 13;
// In "9181081508155" the Land is 91, the office 9181, and the district starts at index 5, behind
// the 0.
constexpr std::size_t stellenLand = 2;
constexpr std::size_t stellenFinanzamt = 4;
constexpr std::size_t beginnBezirk = 5;

/// What the definition data are asked with when the number has no such part.
constexpr std::int32_t ohneAngabe = -1;

bool hatBundesform(std::string_view wert) {
    // The length is tested first, so that index 4 exists.
    return isDigits(wert, laenge) && wert[stellenFinanzamt] == '0';
}

bool matchesNegativmuster(const std::string& muster, std::string_view nummer) {
    try {
        return getCachedPattern(muster).matches(nummer);
    } catch (const std::runtime_error&) {
        throw std::runtime_error("Das Negativmuster \"" + muster + "\" hat eine ungueltige Syntax.");
    }
}

/// False as well for a method that is not known.
bool stimmtPruefziffer(std::string_view nummer, const IPruefziffernverfahrenDefinition& verfahren) {
    const Gewichte faktoren = verfahren.getFaktoren();
    // Twelve weights for thirteen digits keep the check digit out of its own sum, since a digit
    // without a weight does not count.
    if (faktoren.size() != laenge - 1)
        throw std::runtime_error(
            "Der Array mit den im Pruefziffernverfahren notwendigen Faktoren hat nicht die erwartete Laenge 12.");

    const std::int32_t pruefziffer = ziffer(nummer.back());
    const std::string& name = verfahren.getBezeichnung();
    if (name == "11er-Verfahren")
        return pruefe11erVerfahren(nummer, pruefziffer, faktoren);
    if (name == "2er-Verfahren")
        return pruefe2erVerfahren(nummer, pruefziffer, faktoren, verfahren.getSummanden());
    if (name == "modifiziertes 11er-Verfahren")
        return pruefeModifiziertes11erVerfahren(nummer, pruefziffer, faktoren);
    if (name == "11er-Verfahren-NRW")
        return pruefe11erVerfahrenNRW(nummer, pruefziffer, faktoren);
    return false;
}

/// Its groups are the three parts and the check digit. The Land's texts are taken as expressions.
const Pattern& getOberflaechenMuster(const IFormatierung& format) {
    // With parts of 3, 3 and 4 digits and "/" after the first two, "181/815/08155@91" yields 181,
    // 815, 0815 and 5.
    const auto ziffern = [](std::int32_t anzahl) { return "([0-9]{" + std::to_string(anzahl) + "})"; };
    return getCachedPattern(format.getTextVorTeil1() + ziffern(format.getStellenTeil1()) + format.getTextNachTeil1() +
                            ziffern(format.getStellenTeil2()) + format.getTextNachTeil2() +
                            ziffern(format.getStellenTeil3()) + format.getTextNachTeil3() + "([0-9]{1})@([0-9]{2})");
}

/// None when the text is not written as that Land writes it.
std::optional<std::string> zurBundesform(const std::string& wert, const std::string& land,
                                         const IDefdatenSteuernummer& defdaten) {
    // This has to precede zahl(). It also turns away a text with a second '@', which would be part
    // of land here.
    if (!isDigits(land, stellenLand))
        return std::nullopt;
    try {
        Matcher matcher(getOberflaechenMuster(defdaten.getFormatierung(zahl(land))), wert);
        if (!matcher.matches())
            return std::nullopt;
        const std::string finanzamt = bildeBundesfinanzamtsnummer(zahl(land), matcher.group(1));
        // The office part may repeat a digit of the Land's number: 91 and "181" give "9181", but
        // 91 and "281" give "9281", which does not belong to 91.
        if (!finanzamt.starts_with(land))
            return std::nullopt;
        // The fifth group, the Land, is not needed, as the office's number begins with it.
        return finanzamt + '0' + matcher.group(2) + matcher.group(3) + matcher.group(4);
    } catch (const std::runtime_error&) { // The definition data have no usable format for what the user calls a Land.
        return std::nullopt;
    }
}

const IDefdatenSteuernummer& requireDefdaten(const IDefdatenSteuernummer* defdaten) {
    if (!defdaten)
        throw std::runtime_error(
            "Die Convert-Methode im SteuernummerVerifier benoetigt eine gueltige defdatenSteuernummer! (IMetafeld::convert)");
    return *defdaten;
}

} // namespace

std::string bildeBundesfinanzamtsnummer(std::int32_t land, const std::string& amt) {
    // Land 91 and "181" give "9" and "181"; a four-digit amt stands alone. The subtraction is
    // unsigned, so amt must not be longer than four digits.
    return std::to_string(land).substr(0, stellenFinanzamt - amt.size()) + amt;
}

VerifierFehlerId SteuernummerVerifier::check(const std::string& wert, const IDefdatenSteuernummer* defdaten) const {
    if (!hatBundesform(wert))
        return steuernummerAufbau;
    if (!defdaten)
        return keinFehler;
    const std::int32_t finanzamt = zahl(wert.substr(0, stellenFinanzamt));
    if (!defdaten->existsBundesfinanzamtsnummer(finanzamt))
        return steuernummerFinanzamt;
    return pruefeSteuernummer(wert, finanzamt, *defdaten);
}

VerifierFehlerId SteuernummerVerifier::pruefeSteuernummer(std::string_view nummer, std::int32_t finanzamt,
                                                          const IDefdatenSteuernummer& defdaten) {
    // check() has tested this already, but BundessteuernummerVerifier comes here directly, and the
    // cuts below need all thirteen digits.
    if (!hatBundesform(nummer))
        return steuernummerAufbau;

    const std::int32_t land = zahl(nummer.substr(0, stellenLand));
    const std::string_view bezirksziffern =
        nummer.substr(beginnBezirk, defdaten.getFormatierung(land).getStellenTeil2());
    // When the Land's format has no second part, -1 passes the test for 0 below and tells the
    // definition data that there is no district. A district of "000" fails.
    const std::int32_t bezirk = bezirksziffern.empty() ? ohneAngabe : zahl(bezirksziffern);
    if (bezirk == 0)
        return steuernummerBezirk;

    for (const auto& [muster, beschreibung] : defdaten.getNegativmuster(land))
        if (matchesNegativmuster(muster, nummer))
            return steuernummerNegativmuster;

    // The method is looked up by Land, office and district, and -1 may stand for either of the
    // last two.
    return stimmtPruefziffer(nummer, defdaten.getPruefziffernverfahren(land, finanzamt, bezirk))
               ? keinFehler
               : steuernummerPruefziffer;
}

KonvertierungsErgebnis SteuernummerVerifier::convert(const std::string& wert,
                                                     const IDefdatenSteuernummer* defdaten) const {
    const IDefdatenSteuernummer& daten = requireDefdaten(defdaten);
    const std::size_t trenner = wert.find('@');
    if (trenner == std::string::npos)
        throw std::runtime_error(
            "Der uebergebene String \"" + wert +
            "\" muss neben der Steuernummer in Oberflaechendarstellung, getrennt durch das Zeichen '@', auch die Bundeslandnummer enthalten.");

    if (const auto nummer = zurBundesform(wert, wert.substr(trenner + 1), daten))
        return {*nummer, {}};
    return {wert, DefaultFehlerLookup().getFehlertext(errorKey::ungueltigeSteuernummer, steuernummerAufbau)};
}

KonvertierungsErgebnis SteuernummerVerifier::convertBack(const std::string& wert,
                                                         const IDefdatenSteuernummer* defdaten) const {
    const IDefdatenSteuernummer& daten = requireDefdaten(defdaten);
    if (check(wert, defdaten) != keinFehler)
        return {wert, "Konvertiere nur gültige Steuernummmern."};

    const std::string land = wert.substr(0, stellenLand);
    const IFormatierung& format = daten.getFormatierung(zahl(land));
    const std::size_t beginnTeil3 = beginnBezirk + format.getStellenTeil2();
    // The Land's form leaves out the leading digits of the office: a first part of 3 digits starts
    // at index 1 of "9181" and gives "181".
    const std::string teil1 = wert.substr(stellenFinanzamt - format.getStellenTeil1(), format.getStellenTeil1());
    const std::string teil2 = wert.substr(beginnBezirk, format.getStellenTeil2());
    const std::string teil3 = wert.substr(beginnTeil3, format.getStellenTeil3());
    // What is left is the check digit alone when parts two and three have seven digits together.
    const std::string rest = wert.substr(beginnTeil3 + format.getStellenTeil3());
    return {format.getTextVorTeil1() + teil1 + format.getTextNachTeil1() + teil2 + format.getTextNachTeil2() + teil3 +
                format.getTextNachTeil3() + rest + '@' + land,
            {}};
}

VerifierFehlerId BundessteuernummerVerifier::check(const std::string& wert,
                                                   const IDefdatenSteuernummer* defdaten) const {
    // The office is not looked up here, and -1 is passed in its place. Any failure, whether of
    // form, district, barred pattern or check digit, becomes the one error of this type.
    const bool gueltig = !defdaten || (wert.starts_with("91160") && SteuernummerVerifier::pruefeSteuernummer(
                                                                        wert, ohneAngabe, *defdaten) == keinFehler);
    return gueltig ? keinFehler : bundessteuernummerUngueltig;
}

} // namespace ombrelrules_45_0
