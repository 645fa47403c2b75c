/*
 * Checks, converts and compares decimal numbers and money amounts. A text is first split into sign
 * and digit groups; then a fixed sequence of checks looks for the first violated rule and returns
 * it as a pointer to a shared ZahlFehler, or null. melde picks the wording that fits the kind of
 * number and fills in the limits. Whether the decimals are absent, fixed or a range is derived
 * from two members, and that decides both the checks and the wording.
 */
#include "rules/runtime/formats/FormatDefinitionZahl.h"

#include "rules/runtime/checking/DarstellungsKonfiguration.h"
#include "rules/runtime/formats/ZahlFehler.h"
#include "rules/runtime/text/Strings.h"
#include "rules/runtime/values/RationalNumber.h"

#include <optional>
#include <utility>

namespace ombrelrules_45_0 {
namespace {

// The limit for digits before and after the separator taken together; sign and separator do not
// count.
constexpr std::int32_t maxZiffern = 15;
constexpr std::int32_t centStellen = 2;

std::string_view feldtypVon(const ZahlFormatDaten& daten) {
    if (!daten.geldBetrag)
        return feldtyp::zahl;
    return daten.nachkommastellen == 0 ? feldtyp::geldBetragOhneCent : feldtyp::geldBetragMitCent;
}

std::int32_t oderWennUnbegrenzt(std::int32_t stellen, std::int32_t ersatz) {
    return stellen == unbegrenzt ? ersatz : stellen;
}

// An empty text counts as zeros only, so a number without decimals is judged by its leading digits
// alone.
bool nurNullen(std::string_view ziffern) {
    return ziffern.find_first_not_of('0') == std::string_view::npos;
}

} // namespace

/// A text of the form: sign, digits, and perhaps a separator and more digits.
struct FormatDefinitionZahl::Ziffern {
    bool plus = false;
    bool minus = false;
    std::string_view vorkomma;
    std::string_view nachkomma;

    // Splits "-12,50" at ',' into minus, "12" and "50", or returns nothing when the text does not
    // have this form. The parts are views into text, which must outlive them.
    static std::optional<Ziffern> lies(std::string_view text, char trenner) {
        Ziffern zahl{.plus = text.starts_with('+'), .minus = text.starts_with('-')};
        // At most one sign is removed; a second one stays in the digits and fails the test below.
        text.remove_prefix(zahl.plus || zahl.minus ? 1 : 0);
        const std::size_t komma = text.find(trenner);
        zahl.vorkomma = text.substr(0, komma);
        if (komma != std::string_view::npos) {
            // The split is at the first separator, so a further one lands in this part and is
            // refused: "1,2,3" leaves "2,3".
            zahl.nachkomma = text.substr(komma + 1);
            if (!isDigits(zahl.nachkomma))
                return std::nullopt;
        }
        return isDigits(zahl.vorkomma) ? std::optional(zahl) : std::nullopt;
    }

    bool istNull() const { return nurNullen(vorkomma) && nurNullen(nachkomma); }
};

FormatDefinitionZahl::FormatDefinitionZahl(const ZahlFormatDaten& daten)
    : IFormatDefinition(feldtypVon(daten), daten.minLaenge, daten.maxLaenge), m_vorzeichen(daten.vorzeichen),
      m_nullErlaubt(daten.nullErlaubt), m_fuehrendeNullen(daten.fuehrendeNullen), m_geldBetrag(daten.geldBetrag),
      m_vorkommastellen(daten.vorkommastellen),
      m_nachkommastellen(daten.maxNachkommastellen > 0 ? oderWennUnbegrenzt(daten.nachkommastellen, 0)
                                                       : daten.nachkommastellen),
      m_maxNachkommastellen(daten.maxNachkommastellen), m_minLaenge(daten.minLaengePruefung),
      m_maxLaenge(daten.maxLaengePruefung), m_minWert(daten.minWert), m_maxWert(daten.maxWert) {
    // The published attributes show an unset number of decimals as 0 and an unset maximum as that
    // number. The members keep the unset mark because the checks tell the cases apart. Where a
    // positive maximum is given, the initializer above has already turned an unset number into 0,
    // so a maximum of 2 means zero to two decimals.
    const std::int32_t nachkommastellen = oderWennUnbegrenzt(m_nachkommastellen, 0);
    setWert(formatKey::nachkommastellen, nachkommastellen);
    setWert(formatKey::maxNachkommastellen, oderWennUnbegrenzt(m_maxNachkommastellen, nachkommastellen));
    if (m_vorkommastellen != unbegrenzt)
        setWert(formatKey::vorkommastellen, m_vorkommastellen);
    setWert(formatKey::vorzeichen, m_vorzeichen);
    setWert(formatKey::nullErlaubt, m_nullErlaubt);
    setWert(formatKey::fuehrendeNullen, m_fuehrendeNullen);
}

FormatErgebnis FormatDefinitionZahl::validiere(const FormatCheckContext& context, const IFormatMetaDaten&) const {
    const ZahlFehler* fehler = findeFehler(context.wert, context.darstellungsKonfiguration.getDezimalTrenner());
    return fehler ? melde(*fehler, context) : FormatErgebnis::gueltig;
}

std::string FormatDefinitionZahl::konvertiere(const std::string& wert, const DarstellungsKonfiguration& konfiguration,
                                              bool zurAnzeige, const IDefdatenSteuernummer*) const {
    const char gespeichert = konfiguration.getStandardDezimalTrenner();
    const char angezeigt = konfiguration.getDezimalTrenner();
    // Only the separator is exchanged; digits, sign and length stay as they are.
    return zurAnzeige ? replaceChar(wert, gespeichert, angezeigt) : replaceChar(wert, angezeigt, gespeichert);
}

int FormatDefinitionZahl::vergleiche(const std::string& a, const std::string& b) const {
    // Compares by numeric value and not by text, so "9" comes before "10".
    return alsVergleich(RationalNumber(a), RationalNumber(b));
}

std::string FormatDefinitionZahl::getNullwert(const IFormatMetaDaten& meta,
                                              const DarstellungsInformation& information) const {
    if (!hatFesteNachkommastellen())
        return "0";
    const DarstellungsKonfiguration konfiguration(meta.getDezimaltrenner(), information, meta.getVeranlagungsjahr());
    // Two fixed decimals and a comma as separator give "0,00".
    return std::string{'0', konfiguration.getDezimalTrenner()} + getNullen();
}

// Returns the first violated rule, or null. The order matters: the later checks need the split
// digits, the limits are compared only once the text is known to be a number, and a text that
// breaks several rules gets the error of the earliest check.
const ZahlFehler* FormatDefinitionZahl::findeFehler(std::string_view wert, char trenner) const {
    const auto zahl = Ziffern::lies(wert, trenner);
    if (!zahl)
        return &zahlFehler::ungueltigeZeichen;
    if (zahl->plus)
        return &zahlFehler::mitPlus;
    // std::cmp_greater compares the unsigned size with the signed limit without a sign conversion.
    if (std::cmp_greater(zahl->vorkomma.size() + zahl->nachkomma.size(), maxZiffern))
        return &zahlFehler::zuVieleZiffern;
    if (const ZahlFehler* fehler = pruefeVorzeichen(*zahl))
        return fehler;
    if (const ZahlFehler* fehler = pruefeStellen(*zahl))
        return fehler;
    if (const ZahlFehler* fehler = pruefeNullen(*zahl))
        return fehler;
    return pruefeGrenzen(wert);
}

const ZahlFehler* FormatDefinitionZahl::pruefeVorzeichen(const Ziffern& zahl) const {
    if (!zahl.minus)
        return nullptr;
    // Where a minus is allowed, only a negative zero is wrong. If zero itself is forbidden,
    // nothing is reported here and pruefeNullen later names the zero as the error.
    if (m_vorzeichen)
        return zahl.istNull() && m_nullErlaubt ? &zahlFehler::minusNull : nullptr;
    // A minus is forbidden from here on. For a money amount that must not be zero, "-0" is
    // reported as a zero, otherwise the minus is the error.
    return zahl.istNull() && !m_nullErlaubt && m_geldBetrag ? &zahlFehler::istNull : &zahlFehler::mitMinus;
}

const ZahlFehler* FormatDefinitionZahl::pruefeStellen(const Ziffern& zahl) const {
    const std::int32_t nachkommastellen = laengeVon(zahl.nachkomma);
    if (istGanzzahlig() && nachkommastellen > 0)
        return &zahlFehler::mitDezimalTrenner;
    // A missing decimal part gets its own error, ahead of the general one for a wrong number of
    // decimals.
    if (m_nachkommastellen > 0 && nachkommastellen == 0)
        return &zahlFehler::ohneDezimalTrenner;

    // Without a separate maximum the required number is also the upper limit: with 2 decimals
    // "1,25" passes, but "1,5" and "1,255" do not. With 0 decimals and a maximum of 3, everything
    // from "1" to "1,255" passes.
    const std::int32_t hoechstens = oderWennUnbegrenzt(m_maxNachkommastellen, m_nachkommastellen);
    if (hoechstens > 0 && (nachkommastellen < m_nachkommastellen || nachkommastellen > hoechstens))
        return &zahlFehler::falscheNachkommastellen;
    // Leading zeros count as digits here, so "007" has three.
    if (m_vorkommastellen != unbegrenzt && laengeVon(zahl.vorkomma) > m_vorkommastellen)
        return istGanzzahlig() ? &zahlFehler::zuVieleStellen : &zahlFehler::zuVieleVorkommastellen;
    return nullptr;
}

const ZahlFehler* FormatDefinitionZahl::pruefeNullen(const Ziffern& zahl) const {
    if (!m_nullErlaubt && zahl.istNull())
        return &zahlFehler::istNull;
    // A single zero before the separator is no leading zero: "0,5" passes, "05" does not. Because
    // zero is tested first, "00" is reported as a zero where zero is forbidden.
    if (!m_fuehrendeNullen && zahl.vorkomma.size() > 1 && zahl.vorkomma.starts_with('0'))
        return &zahlFehler::fuehrendeNullen;
    return nullptr;
}

const ZahlFehler* FormatDefinitionZahl::pruefeGrenzen(std::string_view wert) const {
    // The length is that of the whole text with sign and separator, so "-1,50" has five
    // characters.
    if (laengeVon(wert) < m_minLaenge)
        return &zahlFehler::zuKurz;
    if (m_maxLaenge != unbegrenzt && laengeVon(wert) > m_maxLaenge)
        return &zahlFehler::zuLang;
    // An empty limit means there is none. A value equal to the limit is accepted.
    if (!m_minWert.empty() && RationalNumber(wert) < RationalNumber(m_minWert))
        return &zahlFehler::zuKlein;
    if (!m_maxWert.empty() && RationalNumber(wert) > RationalNumber(m_maxWert))
        return &zahlFehler::zuGross;
    return nullptr;
}

FormalerFehlerId FormatDefinitionZahl::getFehlerId(const ZahlFehler& fehler) const {
    const ZahlFehler::Texte& texte = !m_geldBetrag                       ? fehler.zahl
                                     : m_nachkommastellen == centStellen ? fehler.mitCent
                                                                         : fehler.ohneCent;
    // The zahlFormat text describes one fixed form and fits only a fixed number of decimals.
    // Otherwise the replacement depends on whether decimals are forbidden, limited by a maximum or
    // left open. The unsigned entry decides this for signed formats as well.
    if (texte.unsigniert == FormalerFehlerId::zahlFormat && !hatFesteNachkommastellen()) {
        // There is no one form to show.
        if (istGanzzahlig())
            return FormalerFehlerId::zahlNichtGanzzahlig;
        return m_maxNachkommastellen > 0 ? FormalerFehlerId::zahlNachkommabereich : FormalerFehlerId::zahlKeineZahl;
    }
    return m_vorzeichen ? texte.signiert : texte.unsigniert;
}

FormatErgebnis FormatDefinitionZahl::melde(const ZahlFehler& fehler, const FormatCheckContext& context) const {
    const char trenner = context.darstellungsKonfiguration.getDezimalTrenner();
    // The errors are shared objects, so comparing addresses identifies them; too many digits shows
    // the general digit limit in place of the field's own maximum length. The value limits are
    // written with a point and are shown with the configured separator.
    return meldeFormalenFehler(fehler.key, getFehlerId(fehler), context,
                               {
                                   {"<decimalSeparator>", std::string(1, trenner)},
                                   {"<decimalSeparatorInvalid>", trenner == '.' ? "Kommata" : "Punkte"},
                                   {"<zeros>", getNullen()},
                                   {"<numberOfDecimalPlaces>", m_nachkommastellen},
                                   {"<maxNumberOfDecimalPlaces>", m_maxNachkommastellen},
                                   {"<numberOfDigitsBeforeDecimalPoint>", m_vorkommastellen},
                                   {"<minLength>", m_minLaenge},
                                   {"<maxLength>", &fehler == &zahlFehler::zuVieleZiffern ? maxZiffern : m_maxLaenge},
                                   {"<minValue>", replaceChar(m_minWert, '.', trenner)},
                                   {"<maxValue>", replaceChar(m_maxWert, '.', trenner)},
                               });
}

bool FormatDefinitionZahl::istGanzzahlig() const {
    // A positive maximum makes decimals optional, so 0 decimals with a maximum of 3 is not a
    // whole-number format.
    return m_nachkommastellen == 0 && m_maxNachkommastellen <= 0;
}

bool FormatDefinitionZahl::hatFesteNachkommastellen() const {
    // The number is fixed when lower and upper limit coincide: 2 with no maximum or with a maximum
    // of 2 is fixed, 2 with a maximum of 4 is not.
    return m_nachkommastellen > 0 &&
           oderWennUnbegrenzt(m_maxNachkommastellen, m_nachkommastellen) == m_nachkommastellen;
}

std::string FormatDefinitionZahl::getNullen() const {
    // Two fixed decimals give "00". Without a fixed number the text is empty, as there is no
    // definite count of zeros.
    return std::string(hatFesteNachkommastellen() ? static_cast<std::size_t>(m_nachkommastellen) : 0, '0');
}

} // namespace ombrelrules_45_0
