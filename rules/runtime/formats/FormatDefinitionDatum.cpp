/*
 * Validates, converts and compares dates that are stored in one fixed format. Validation works on
 * the display format: it prepares the value, settles open parts, parses the date and checks the
 * earliest year, and the first failure is reported through melde() and ends it. Comparison reads
 * the stored format instead. Derived formats reuse the year check and the reporting.
 */
#include "rules/runtime/formats/FormatDefinitionDatum.h"

#include "rules/runtime/boundary/ErrorKeys.h"
#include "rules/runtime/boundary/ValidationLogger.h"
#include "rules/runtime/checking/DarstellungsKonfiguration.h"
#include "rules/runtime/dates/DatumParser.h"
#include "rules/runtime/dates/Datumsformat.h"
#include "rules/runtime/formats/Teilbekanntheit.h"
#include "rules/runtime/text/Strings.h"

#include <array>

namespace ombrelrules_45_0 {
namespace {

constexpr std::int32_t fruehestesJahr = 1900;

// Indexed by the numeric value of TeilBekanntArt, so the order must match the enumerators.
constexpr std::array<std::string_view, 4> teilBekanntArten{"Bekannt", "TagOptional", "MonatOptional", "JahrOptional"};

// Turns "dd.MM.yyyy" into "TT.MM.JJJJ"; the month letter is the same in both.
std::string mitDeutschenBuchstaben(std::string_view format) {
    return replaceChar(replaceChar(format, 'd', 'T'), 'y', 'J');
}

/// Both "dd.MM.yyyy" and "d.M.yyyy" show as "TT.MM.JJJJ".
std::string formatFuerMeldung(std::string_view format) {
    return replaceAll(mitDeutschenBuchstaben(nullenErzwingen(nullenOptional(format))), "a", "AM/PM");
}

} // namespace

FormatDefinitionDatum::FormatDefinitionDatum(const DatumFormatDaten& daten)
    : FormatDefinitionDatum(daten, feldtyp::datum, daten.format, textlaenge(daten.format)) {
    if (const auto art = static_cast<std::size_t>(m_teilBekanntArt); art < teilBekanntArten.size())
        setWert(formatKey::teilBekanntArt, std::string(teilBekanntArten[art]));
}

// The one length serves as both lower and upper limit for the base class. gesamtformat is only
// published as a setting, while m_format keeps the format of a single date, which all parsing and
// conversion use.
FormatDefinitionDatum::FormatDefinitionDatum(const DatumFormatDaten& daten, std::string_view feldtyp,
                                             std::string_view gesamtformat, std::int32_t laenge)
    : IFormatDefinition(feldtyp, laenge, laenge), m_format(daten.format), m_pruefeAb1900(daten.pruefeAb1900),
      m_teilBekanntArt(daten.teilBekanntArt) {
    setWert(formatKey::format, mitDeutschenBuchstaben(gesamtformat));
}

FormatErgebnis FormatDefinitionDatum::validiere(const FormatCheckContext& context, const IFormatMetaDaten& meta) const {
    if (context.logger.isDebugEnabled())
        context.logger.debug("Validiere Datum <###> .");

    const DatumsFormatKonfiguration& anzeige = context.darstellungsKonfiguration.getDatumsFormatKonfiguration();
    const std::string format = anzeige.getDarstellungsformat(m_format);
    // The value and its display format travel together, and the steps below work on this copy, not
    // on the value in the context.
    DatumMitFormat datum{context.wert, format};
    bereiteDatumVor(datum, m_format, anzeige.endetMitPunkt(m_format), meta.getVeranlagungsjahr());

    // A value that istParsebar() rejects skips this block and goes on to parseDatum() below.
    if (erlaubtFehlendeTeile() && istParsebar(datum)) {
        // This check must see the open parts, so it comes before they are replaced. After the
        // replacement the value can be parsed like a full date.
        if (const auto id = pruefeTeilbekanntheit(datum, m_teilBekanntArt); id != FormalerFehlerId::keinFehler)
            return melde(errorKey::datumFalsch, id, format, context);
        ersetzeUnbekannteBestandteile(datum);
    }

    const Zeitpunkt zeitpunkt = parseDatum(datum);
    // Must come before the year check, because a value that is no date has no year to compare.
    if (zeitpunkt.is_not_a_date_time())
        return melde(errorKey::datumFormatFalsch, FormalerFehlerId::datumUngueltig, format, context);
    if (liegtZuFrueh(zeitpunkt))
        return melde(errorKey::datumFalsch, FormalerFehlerId::datumVor1900, format, context);
    return FormatErgebnis::gueltig;
}

std::string FormatDefinitionDatum::konvertiere(const std::string& wert, const DarstellungsKonfiguration& konfiguration,
                                               bool zurAnzeige, const IDefdatenSteuernummer*) const {
    if (wert.empty())
        return wert;
    const DatumsFormatKonfiguration& anzeige = konfiguration.getDatumsFormatKonfiguration();
    return zurAnzeige ? anzeige.konvertiereDatumZurDarstellung(wert, m_format, erlaubtFehlendeTeile())
                      : anzeige.konvertiereDatumZurSpeicherung(wert, m_format, erlaubtFehlendeTeile());
}

int FormatDefinitionDatum::vergleiche(const std::string& a, const std::string& b) const {
    // Both values must be in the stored format; displayed ones have to go through konvertiere()
    // first.
    return alsVergleich(parseTeilbekanntAlsObergrenze({a, m_format}), parseTeilbekanntAlsObergrenze({b, m_format}));
}

bool FormatDefinitionDatum::liegtZuFrueh(Zeitpunkt zeitpunkt) const {
    // With the check switched on, 31.12.1899 is too early and 01.01.1900 is accepted.
    return m_pruefeAb1900 && zeitpunkt.date().year() < fruehestesJahr;
}

FormatErgebnis FormatDefinitionDatum::melde(std::string_view key, FormalerFehlerId id,
                                            std::string_view darstellungsformat,
                                            const FormatCheckContext& context) const {
    // The placeholder comes from a virtual method, so a derived format can fill a different one in
    // its message texts.
    return meldeFormalenFehler(key, id, context, {{getFormatPlatzhalter(), formatFuerMeldung(darstellungsformat)}});
}

} // namespace ombrelrules_45_0
