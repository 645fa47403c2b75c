/*
 * Handles a value made of two dates with a separator between them, on top of the format for a
 * single date. Validation splits the displayed text, parses both ends and then checks their order
 * and the earliest year, stopping at the first failure. Conversion has its own range functions,
 * while comparison hands the start dates to the base class.
 */
#include "rules/runtime/formats/FormatDefinitionDatumBereich.h"

#include "rules/runtime/boundary/ErrorKeys.h"
#include "rules/runtime/checking/DarstellungsKonfiguration.h"
#include "rules/runtime/dates/DatumParser.h"
#include "rules/runtime/text/Strings.h"

namespace ombrelrules_45_0 {
namespace {

std::string bereichsformat(std::string_view format, std::string_view trenner) {
    return std::string(format).append(trenner).append(format);
}

} // namespace

// The partial-date setting keeps its default, Bekannt, so neither end may have open parts. The
// length counts the format twice and the separator once: ten characters and one make 21.
FormatDefinitionDatumBereich::FormatDefinitionDatumBereich(const DatumBereichFormatDaten& daten)
    : FormatDefinitionDatum({.format = daten.format, .pruefeAb1900 = daten.pruefeAb1900}, feldtyp::datumBereich,
                            bereichsformat(daten.format, daten.trenner),
                            2 * laengeVon(daten.format) + laengeVon(daten.trenner)),
      m_trenner(daten.trenner), m_jahreswechsel(daten.jahreswechsel) {}

FormatErgebnis FormatDefinitionDatumBereich::validiere(const FormatCheckContext& context,
                                                       const IFormatMetaDaten& meta) const {
    const DatumsFormatKonfiguration& anzeige = context.darstellungsKonfiguration.getDatumsFormatKonfiguration();
    const std::string format = anzeige.getDarstellungsformat(getDatumsformat());
    const std::string trenner = anzeige.getDatumBereichTrenner(m_trenner);
    // Messages show the whole range in display form, such as "TT.MM.JJJJ-TT.MM.JJJJ", not the
    // format of one date.
    const auto fehler = [&](std::string_view key, FormalerFehlerId id) {
        return melde(key, id, bereichsformat(format, trenner), context);
    };

    // Comes before the split, which relies on the separator. The case has its own message key but
    // shares its id with an unreadable date.
    if (!contains(context.wert, trenner))
        return fehler(errorKey::datumBereichTrennerFehlt, FormalerFehlerId::bereichUngueltig);

    const auto grenzen = zerlegeDatumBereich(context.wert, trenner, format, anzeige.endetMitPunkt(getDatumsformat()),
                                             meta.getVeranlagungsjahr(), m_jahreswechsel);
    const Zeitpunkt anfang = parseDatum(grenzen.anfang);
    const Zeitpunkt ende = parseDatum(grenzen.ende);
    // Both ends must be real dates before they can be compared below.
    if (anfang.is_not_a_date_time() || ende.is_not_a_date_time())
        return fehler(errorKey::datumBereichFormatFalsch, FormalerFehlerId::bereichUngueltig);
    // A range that starts and ends on the same day is valid.
    if (ende < anfang)
        return fehler(errorKey::datumBereichNichtGueltig, FormalerFehlerId::bereichEndeVorAnfang);
    // Checking the start is enough: the end is not before it at this point, so it cannot lie in an
    // earlier year.
    if (liegtZuFrueh(anfang))
        return fehler(errorKey::datumBereichDatumFalsch, FormalerFehlerId::bereichVor1900);
    return FormatErgebnis::gueltig;
}

std::string FormatDefinitionDatumBereich::konvertiere(const std::string& wert,
                                                      const DarstellungsKonfiguration& konfiguration, bool zurAnzeige,
                                                      const IDefdatenSteuernummer*) const {
    if (wert.empty())
        return wert;
    const DatumsFormatKonfiguration& anzeige = konfiguration.getDatumsFormatKonfiguration();
    // Both directions take the stored format and the stored separator; the configuration supplies
    // the displayed ones.
    return zurAnzeige
               ? anzeige.konvertiereDatumBereichZurDarstellung(wert, getDatumsformat(), m_trenner, m_jahreswechsel)
               : anzeige.konvertiereDatumBereichZurSpeicherung(wert, getDatumsformat(), m_trenner, m_jahreswechsel);
}

// Only the start dates decide. Two ranges that start on the same day compare as equal even when
// their ends differ.
int FormatDefinitionDatumBereich::vergleiche(const std::string& a, const std::string& b) const {
    return FormatDefinitionDatum::vergleiche(teileDatumBereich(a, m_trenner).anfang,
                                             teileDatumBereich(b, m_trenner).anfang);
}

} // namespace ombrelrules_45_0
