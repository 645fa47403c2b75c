/*
 * Turns the date settings into a checked configuration and uses it to convert dates and date
 * ranges between the stored and the displayed form, and to work out the lengths of displayed
 * texts. The constructor reads the settings first and then checks how they fit together, which
 * lets the other methods rely on separators and order being present together. The public
 * conversions differ in which side is the stored form and which the displayed one. They meet in
 * konvertiereDatum and konvertiereBereich, where a range is handled as two single dates.
 */
#include "rules/runtime/checking/DatumsFormatKonfiguration.h"

#include "rules/runtime/checking/UngueltigeDarstellungsInformationException.h"
#include "rules/runtime/dates/DatumParser.h"
#include "rules/runtime/dates/Datumsformat.h"
#include "rules/runtime/dates/TeilbekanntesDatum.h"
#include "rules/runtime/text/Strings.h"

#include <algorithm>

namespace ombrelrules_45_0 {
namespace {

[[noreturn]] void lehneAb(const std::string& grund) {
    throw UngueltigeDarstellungsInformationException(grund);
}

// An absent setting arrives as nullText and becomes an empty optional here. A setting with exactly
// that text therefore counts as absent too.
std::optional<std::string> lies(const DarstellungsInformation& information, std::string_view schluessel) {
    const std::string& wert = information.getWert(schluessel);
    return wert == nullText ? std::nullopt : std::optional(wert);
}

std::vector<Datumsbestandteil> liesReihenfolge(const DarstellungsInformation& information) {
    const auto zeichen = lies(information, darstellung::datumReihenfolge);
    if (!zeichen)
        return {};
    // Each of the three letters must occur exactly once: "TMJ" passes, "TM" and "TTM" do not. An
    // order that was set thus has three parts.
    if (!std::ranges::is_permutation(*zeichen, std::string_view("JMT")))
        lehneAb("Ungueltige Reihenfolge '" + *zeichen + "' fuer Datumsbestandteile.");

    std::vector<Datumsbestandteil> reihenfolge;
    for (const char each : *zeichen)
        reihenfolge.push_back(Datumsbestandteil::fuerReihenfolgeZeichen(each));
    return reihenfolge;
}

bool liesNullenOptional(const DarstellungsInformation& information) {
    // An absent setting counts as "n". Upper-case letters are refused below.
    const std::string wert = lies(information, darstellung::datumNullenOptional).value_or("n");
    if (wert != "j" && wert != "n")
        lehneAb("Schluessel 'DatumNullenOptional' hat unzulaessigen Wert '" + wert + "'");
    return wert == "j";
}

std::string_view musterFuer(Datumsbestandteil teil, bool nullenOptional) {
    if (teil.hatKennung(Datumsbestandteil::jahr))
        return "yyyy";
    // A part that is neither year nor month is taken as the day.
    return teil.hatKennung(Datumsbestandteil::monat) ? monatsMuster(nullenOptional) : tagesMuster(nullenOptional);
}

} // namespace

// m_ohneEinstellungen looks at all display settings, so a single one that has nothing to do with
// dates is enough for conversions to parse and rewrite their text.
DatumsFormatKonfiguration::DatumsFormatKonfiguration(const DarstellungsInformation& information,
                                                     std::int32_t vergleichsjahr)
    : m_datumTrenner(lies(information, darstellung::datumTrenner)),
      m_datumBereichTrenner(lies(information, darstellung::datumBereichTrenner)),
      m_reihenfolge(liesReihenfolge(information)), m_datumNullenOptional(liesNullenOptional(information)),
      m_ohneEinstellungen(information.empty()), m_vergleichsjahr(vergleichsjahr) {
    pruefeTrenner();
}

void DatumsFormatKonfiguration::pruefeTrenner() const {
    if (m_datumTrenner == " ")
        lehneAb("Datumstrenner darf nicht das Leerzeichen sein");
    // An empty separator passes; the parts then follow each other directly. The size counts bytes,
    // so a character that takes several bytes in UTF-8 is refused.
    if (m_datumTrenner && m_datumTrenner->size() > 1)
        lehneAb("Datumstrenner darf nur ein Zeichen umfassen ('" + *m_datumTrenner + "')");
    if (m_datumBereichTrenner && m_datumBereichTrenner->size() != 1)
        lehneAb("DatumsBereichtrenner darf nur ein Zeichen umfassen");

    const bool mitReihenfolge = !m_reihenfolge.empty();
    // All three settings or none. Later code tests only m_datumTrenner and then uses the order
    // without a further check.
    if (m_datumTrenner.has_value() != mitReihenfolge || m_datumBereichTrenner.has_value() != mitReihenfolge)
        lehneAb(
            "Wenn fuer einen der Schluessel 'DatumTrenner', 'DatumBereichTrenner' oder 'DatumReihenfolge' ein Wert spezifiziert wird, muss fuer die anderen Schluessel auch ein Wert spezifiziert werden.");
    // Optional zeros need a visible separator: without one, "1112024" could be 1 November or 11
    // January.
    if (m_datumNullenOptional && m_datumTrenner.value_or("").empty())
        lehneAb("DatumNullenOptional gewaehlt, aber keinen DatumTrenner spezifiziert.");
    // Two empty optionals compare equal, so the first condition keeps a configuration without
    // separators from being refused.
    if (m_datumTrenner && m_datumTrenner == m_datumBereichTrenner)
        lehneAb("DatumTrenner und DatumBereichTrenner muessen verschieden sein.");
}

std::string DatumsFormatKonfiguration::getDarstellungsformat(std::string_view format) const {
    if (!m_datumTrenner || contains(format, "HH"))
        return std::string(format);
    std::vector<std::string> teile;
    // The order comes from the settings, the choice of parts from the stored format. With "TMJ"
    // and ".", a format of month and year gives the month pattern, a point and "yyyy".
    for (const Datumsbestandteil teil : m_reihenfolge) {
        if (teil.istEnthaltenIn(format))
            teile.emplace_back(musterFuer(teil, m_datumNullenOptional));
    }
    return join(teile, *m_datumTrenner);
}

std::string DatumsFormatKonfiguration::getDatumBereichTrenner(std::string_view bereichTrenner) const {
    return m_datumBereichTrenner.value_or(std::string(bereichTrenner));
}

bool DatumsFormatKonfiguration::endetMitPunkt(std::string_view format) const {
    // The comparison with "." holds only for a separator that is set, so the order is not empty
    // and front() and back() may be called. The two tests together accept TMJ, TJM and JTM, the
    // orders with the day before the month.
    return m_datumTrenner == "." && istTagMonatOhneJahr(format) &&
           (m_reihenfolge.front().hatKennung(Datumsbestandteil::tag) ||
            m_reihenfolge.back().hatKennung(Datumsbestandteil::monat));
}

std::string DatumsFormatKonfiguration::konvertiereDatumZurSpeicherung(std::string_view wert, std::string_view format,
                                                                      bool teilbekannt) const {
    // The text is read in the displayed format and written in the stored one;
    // konvertiereDatumZurDarstellung swaps the two.
    return konvertiereDatum({std::string(wert), getDarstellungsformat(format)}, format, teilbekannt, m_vergleichsjahr);
}

std::string DatumsFormatKonfiguration::konvertiereDatumZurDarstellung(std::string_view wert, std::string_view format,
                                                                      bool teilbekannt) const {
    return konvertiereDatum({std::string(wert), std::string(format)}, getDarstellungsformat(format), teilbekannt,
                            m_vergleichsjahr);
}

std::string DatumsFormatKonfiguration::konvertiereDatumBereichZurSpeicherung(std::string_view wert,
                                                                             std::string_view format,
                                                                             std::string_view bereichTrenner,
                                                                             Jahreswechsel jahreswechsel) const {
    // The caller knows only the stored form. The displayed one is derived from it and is the
    // source here, but the target in the opposite direction.
    const Bereichsform gespeichert{std::string(format), std::string(bereichTrenner)};
    return konvertiereBereich(wert, angezeigt(gespeichert), gespeichert, jahreswechsel);
}

std::string DatumsFormatKonfiguration::konvertiereDatumBereichZurDarstellung(std::string_view wert,
                                                                             std::string_view format,
                                                                             std::string_view bereichTrenner,
                                                                             Jahreswechsel jahreswechsel) const {
    const Bereichsform gespeichert{std::string(format), std::string(bereichTrenner)};
    return konvertiereBereich(wert, gespeichert, angezeigt(gespeichert), jahreswechsel);
}

std::int32_t DatumsFormatKonfiguration::getMinLaengeDatum(std::string_view format) const {
    // The format's own length stands for the shortest date: "d.M.yyyy" gives 8.
    return textlaenge(getDarstellungsformat(format));
}

std::int32_t DatumsFormatKonfiguration::getMaxLaengeDatum(std::string_view format) const {
    const std::string darstellung = getDarstellungsformat(format);
    // Measured after nullenErzwingen, plus one for the final point that a date of day and month
    // may carry.
    return textlaenge(nullenErzwingen(darstellung)) + (endetMitPunkt(darstellung) ? 1 : 0);
}

std::int32_t DatumsFormatKonfiguration::getMinLaengeDatumBereich(std::string_view format,
                                                                 std::string_view bereichTrenner) const {
    // Two dates of 8 and a separator of 1 give 17.
    return 2 * getMinLaengeDatum(format) + laengeVon(getDatumBereichTrenner(bereichTrenner));
}

std::int32_t DatumsFormatKonfiguration::getMaxLaengeDatumBereich(std::string_view format,
                                                                 std::string_view bereichTrenner) const {
    // The possible final point is counted for both bounds, since getMaxLaengeDatum already
    // includes it.
    return 2 * getMaxLaengeDatum(format) + laengeVon(getDatumBereichTrenner(bereichTrenner));
}

DatumsFormatKonfiguration::Bereichsform DatumsFormatKonfiguration::angezeigt(const Bereichsform& gespeichert) const {
    return {getDarstellungsformat(gespeichert.format), getDatumBereichTrenner(gespeichert.trenner)};
}

std::string DatumsFormatKonfiguration::konvertiereDatum(DatumMitFormat datum, std::string_view zielformat,
                                                        bool teilbekannt, std::int32_t jahr) const {
    if (m_ohneEinstellungen)
        return datum.text;
    // Must come before parsing. The parts found open are remembered, so that they can be put back
    // into the finished text. datum is a copy, so the caller's text is not affected.
    const auto offeneTeile = teilbekannt ? ersetzeUnbekannteBestandteile(datum) : std::vector<Datumsbestandteil>();
    gleicheEndTrennerAn(datum);
    // Day and month alone do not make a full date, and 29 February exists only in leap years, so
    // the year is added before parsing. It does not show in the result if the target format has no
    // year.
    if (istTagMonatOhneJahr(datum.format))
        ergaenzeJahr(datum, jahr);

    DatumMitFormat ziel{formatiereDatum(parseDatumTolerant(datum), zielformat), std::string(zielformat)};
    stelleUnbekannteBestandteileWiederHer(ziel, offeneTeile);
    return ziel.text;
}

std::string DatumsFormatKonfiguration::konvertiereBereich(std::string_view wert, const Bereichsform& quelle,
                                                          const Bereichsform& ziel, Jahreswechsel jahreswechsel) const {
    // Returns before the text is split, so the separator stays as it was too.
    if (m_ohneEinstellungen)
        return std::string(wert);
    const auto texte = teileDatumBereich(wert, quelle.trenner);
    // The bounds can need different years: 24.12. to 06.01. runs across the turn of the year. Both
    // years are therefore worked out from both texts before either bound is converted.
    const auto jahre =
        jahreDerGrenzen(quelle.format, texte, jahreswechsel, m_vergleichsjahr, endetMitPunkt(quelle.format));
    // The bounds are converted as fully known dates, so open parts get no special treatment in a
    // range.
    return konvertiereDatum({texte.anfang, quelle.format}, ziel.format, false, jahre.anfang) + ziel.trenner +
           konvertiereDatum({texte.ende, quelle.format}, ziel.format, false, jahre.ende);
}

} // namespace ombrelrules_45_0
