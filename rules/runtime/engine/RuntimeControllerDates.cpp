/*
 * Builds dates and times from texts, numbers and range fields, takes them apart again, and tests
 * periods for overlap. Results made from numbers or other dates go through fromParts or
 * withFlagsOf, so that invalid and uncertain input stays visible in the result. Range fields go
 * through boundOf, which finds the format in the metadata, splits the text and parses one end. The
 * overlap tests use the same path through periodOf, but work on the bare time points without
 * flags.
 */
#include "rules/runtime/boundary/ValidierungsModus.h"
#include "rules/runtime/checking/DarstellungsKonfiguration.h"
#include "rules/runtime/data/FeldWerte.h"
#include "rules/runtime/dates/DatumBereich.h"
#include "rules/runtime/dates/DatumParser.h"
#include "rules/runtime/dates/Kalender.h"
#include "rules/runtime/engine/RuntimeController.h"
#include "rules/runtime/formats/FormatDefinitionDatumBereich.h"
#include "rules/runtime/meta/IMetaDataValidierung.h"

namespace ombrelrules_45_0 {
namespace {

/// The result of `build`, which is called only when all parts are valid, with the uncertainty of the parts.
ORXDate fromParts(auto build, const auto&... parts) {
    if ((parts.istUngueltig() || ...))
        return ORXDate::ungueltigesDatum();
    // Uncertain parts do not keep `build` from running. A builder for which an empty field read as
    // 0 would give a plausible result has to test for that itself.
    return ORXDate(build(), (parts.istUnsicher() || ...));
}

ORXDate withFlagsOf(const ORXValue& source, Zeitpunkt zeitpunkt = {}) {
    return ORXDate(zeitpunkt, source.istUnsicher(), source.istUngueltig());
}

// Splits the text of a range field by its format and parses only the half that belongs to `bound`.
// An empty text gives a date without a time point that keeps the flags of the field.
ORXDate boundOf(const FieldReading& range, Bereichsgrenze bound, const FieldReader& reader,
                const IMetaDataValidierung& meta) {
    if (range.getText().empty())
        return withFlagsOf(reader.asString(range));
    // The pointer cast gives null when the field has some other format. The result is then a date
    // with an empty Zeitpunkt, not an exception.
    const auto* format = dynamic_cast<const FormatDefinitionDatumBereich*>(meta.getFormatDefinition(range.getName()));
    if (!format)
        return ORXDate(Zeitpunkt());

    const std::string& dateFormat = format->getDatumsformat();
    const std::int32_t year = meta.getVeranlagungsjahr();
    const bool finalPoint = reader.getStore().getDarstellung().getDatumsFormatKonfiguration().endetMitPunkt(dateFormat);
    const auto [anfang, ende] = zerlegeDatumBereich(range.getText(), format->getFormatString(), dateFormat, finalPoint,
                                                    year, format->getJahreswechsel());
    return ORXDate(parseDatumFuerGrenze(bound == Bereichsgrenze::Anfang ? anfang : ende, bound, year));
}

// Each bound splits the text anew, and getDatum drops the flags, so uncertainty of a range does
// not reach the overlap tests.
DatumBereich periodOf(const FieldReading& range, const FieldReader& reader, const IMetaDataValidierung& meta) {
    return {boundOf(range, Bereichsgrenze::Anfang, reader, meta).getDatum(),
            boundOf(range, Bereichsgrenze::Ende, reader, meta).getDatum()};
}

} // namespace

ORXDate RuntimeController::jetzt() const {
    // The present comes from the mode, not from the system clock, so a run with the same mode sees
    // the same time.
    return ORXDate(m_modus.aktuellesDatumFuerTest);
}

ORXDate RuntimeController::getVZFuerDatumsErgaenzung() const {
    return ORXDate(m_meta.getVZFuerDatumsErgaenzung());
}

ORXDate RuntimeController::datumAusText(const std::string& text, const std::string& format) const {
    // An empty text is no parse error but a date without a time point.
    return ORXDate(text.empty() ? Zeitpunkt() : parseDatum({text, format}, m_meta.getVeranlagungsjahr()));
}

ORXDate RuntimeController::erzeugeDatum(const ORXRationalNumber& tag, const ORXRationalNumber& monat,
                                        const ORXRationalNumber& jahr) {
    return fromParts([&] { return datumAusTagMonatJahr(tag.ganzzahl(), monat.ganzzahl(), jahr.ganzzahl()); }, tag,
                     monat, jahr);
}

ORXDate RuntimeController::erzeugeDatum(const ORXRationalNumber& tag, const ORXRationalNumber& monat,
                                        const ORXRationalNumber& jahrhundert,
                                        const ORXRationalNumber& jahrImJahrhundert) {
    const auto build = [&] {
        // Century 20 and year 24 give 20 * 100 + 24 = 2024. The sum is a RationalNumber, so an
        // overflow shows as invalid and is caught before ganzzahl is used. The year in the century
        // is tested by its flag and not by its value, since 0 is proper there: 20 and 0 give 2000.
        const RationalNumber jahr = RationalNumber(jahrhundert.ganzzahl()) * 100 + jahrImJahrhundert.ganzzahl();
        // An empty field reads as 0, which here would be a good year.
        if (jahrhundert.ganzzahl() == 0 || jahrImJahrhundert.istUnsicher() || jahr.istUngueltig())
            return Zeitpunkt();
        return datumAusTagMonatJahr(tag.ganzzahl(), monat.ganzzahl(), jahr.ganzzahl());
    };
    return fromParts(build, tag, monat, jahrhundert, jahrImJahrhundert);
}

ORXDate RuntimeController::erzeugeUhrzeit(const ORXRationalNumber& stunde, const ORXRationalNumber& minute,
                                          const ORXRationalNumber& sekunde) {
    // Empty parts read as 0, and 0:00:00 is a good time. Any uncertain part therefore gives no
    // time at all, and fromParts still marks the result as uncertain.
    const auto build = [&] {
        if (stunde.istUnsicher() || minute.istUnsicher() || sekunde.istUnsicher())
            return Zeitpunkt();
        return uhrzeitAusStundeMinuteSekunde(stunde.ganzzahl(), minute.ganzzahl(), sekunde.ganzzahl());
    };
    return fromParts(build, stunde, minute, sekunde);
}

ORXDate RuntimeController::datumMitUhrzeit(const ORXDate& datum, const ORXDate& uhrzeit) {
    // The qualified name is needed because inside the class the member of the same name hides the
    // free function.
    return fromParts([&] { return ombrelrules_45_0::datumMitUhrzeit(datum.getDatum(), uhrzeit.getDatum()); }, datum,
                     uhrzeit);
}

ORXDate RuntimeController::datumOhneUhrzeit(const ORXDate& datum) {
    // A time point built from the date alone lies at midnight. Without a value there is nothing to
    // cut, and the input goes back with its flags.
    return datum.hatWert() ? withFlagsOf(datum, Zeitpunkt(datum.getDatum().date())) : datum;
}

ORXDate RuntimeController::uhrzeit(const ORXDate& datum) {
    if (!datum.hatWert())
        return datum;
    const auto time = datum.getDatum().time_of_day();
    // Built from whole hours, minutes and seconds, so fractions of a second are lost.
    return withFlagsOf(datum, uhrzeitAusStundeMinuteSekunde(time.hours(), time.minutes(), time.seconds()));
}

ORXRationalNumber RuntimeController::getQuartal(const ORXDate& datum) {
    constexpr std::int64_t monthsInQuarter = 3;
    const ORXRationalNumber monat = getMonat(datum);
    // Integer division rounds up here: month 3 gives 5 / 3 = 1, month 4 gives 6 / 3 = 2 and month
    // 12 gives 14 / 3 = 4. A month of 0 gives 0, and the flags of the month tell whether the
    // number means anything.
    return {(monat.ganzzahl() + monthsInQuarter - 1) / monthsInQuarter, monat.getFlags()};
}

ORXDate RuntimeController::getDatumWert(const RtInternalIdentifier& id, bool anfang, const std::string& format) const {
    const ORXString text = getStringWert(id);
    if (!text.hatWert())
        return withFlagsOf(text);
    // The next steps depend on their order: an unknown year ends the method, then the missing
    // parts are filled in within `datum` itself, and only the completed text goes to the strict
    // parser.
    DatumMitFormat datum{text.getWert(), format};
    if (istJahrUnbekannt(datum))
        return ORXDate::ungueltigesDatum();
    ergaenzeTeilbekanntesDatum(datum, anfang ? Bereichsgrenze::Anfang : Bereichsgrenze::Ende);
    return ORXDate(parseDatumStreng(datum));
}

ORXDate RuntimeController::getDatumVon(const RtInternalIdentifier& id) const {
    return boundOf(m_reader.read(id), Bereichsgrenze::Anfang, m_reader, m_meta);
}

ORXDate RuntimeController::getDatumBis(const RtInternalIdentifier& id) const {
    return boundOf(m_reader.read(id), Bereichsgrenze::Ende, m_reader, m_meta);
}

Pruefergebnis RuntimeController::ueberschneidenSichZeitraeume(const IterationState& state,
                                                              const FeldReferenzen& zeitraum,
                                                              const FeldReferenzen& andere) const {
    // Only the first reference of `zeitraum` is used, and at() throws if the list is empty. Its
    // period is worked out once and then held against the instances of `andere`.
    const FieldReading first = m_reader.readFirst(state, zeitraum.at(0));
    if (!first.isFilled())
        return Pruefergebnis::FALSCH;
    const DatumBereich period = periodOf(first, m_reader, m_meta);
    return foundIn(
        m_reader.findInstance(state, andere, Reach::storedPlaces, ModellDV::ignore, [&](const FieldReading& field) {
            return field.isFilled() && period.ueberschneidet(periodOf(field, m_reader, m_meta));
        }));
}

Pruefergebnis RuntimeController::ueberschneidenSichZeitraeume(const IterationState& state,
                                                              const FeldReferenzen& felder) const {
    std::vector<DatumBereich> earlier;
    return m_reader.anyValue(state, felder, [&](const FieldReading& field) {
        const DatumBereich period = periodOf(field, m_reader, m_meta);
        // Tested before it is stored, since a period would otherwise overlap itself. Each new
        // period meets only the earlier ones, so a pair is compared once: the third against the
        // first and second.
        const bool overlaps = ueberschneidetEinen(period, earlier);
        earlier.push_back(period);
        return overlaps;
    });
}

} // namespace ombrelrules_45_0
