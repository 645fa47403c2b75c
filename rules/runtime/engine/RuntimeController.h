#pragma once

#include "rules/runtime/boundary/ValidationLogger.h"
#include "rules/runtime/data/SubVector.h"
#include "rules/runtime/engine/FieldReader.h"
#include "rules/runtime/values/Pruefergebnis.h"
#include "rules/runtime/values/Vergleichsoperator.h"

#include <concepts>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace ombrelrules_45_0 {

class IErgebnis;
class Pattern;
class RepetitionNotUniqueErrorCache;
struct ValidierungsModus;

/// The library of the rules: all that they can ask about the data of one run.
///
/// A field instance is filled, empty or not relevant. An empty one reads as an uncertain value, so a test that holds
/// because of it is `UNSICHER_WAHR`. One that is not relevant reads as an invalid value, and fails tests for presence
/// and for absence alike. A rule acts on every result but `FALSCH`.
///
/// An operation that takes one reference wants a single instance, and throws std::invalid_argument for a range. One
/// that takes a list covers every instance of every reference, in order. Nothing here changes the data. A controller
/// borrows all that it is built from, and serves one thread.
class RuntimeController {
public:
    RuntimeController(IErgebnis& ergebnis, FeldWerte& feldWerte, const ValidationLogger& logger,
                      const ValidierungsModus& modus, const IMetaDataValidierung& meta);
    RuntimeController(const RuntimeController&) = delete;
    RuntimeController& operator=(const RuntimeController&) = delete;
    virtual ~RuntimeController() = default;

    // ---- The run --------------------------------------------------------------------------------------------------

    virtual void regelWirdNichtAusgewertet(const std::string& grund) = 0;

    /// Whether the USB index fields are consistent. If not, it logs that the current rule is not evaluated.
    bool pruefeUsbIndexFelder();

    /// The largest row of any stored field; rules over rows need go no further.
    std::int32_t getMaxSemanticIndex() const;
    std::int32_t getMaxUsb() const;

    const ValidationLogger& getLogger() const { return m_logger; }
    const FeldWerte& getFeldWerte() const { return m_feldWerte; }

    ValidationLogger::Startzeit getStartzeit() const { return m_logger.starteZeitmessung(); }
    void logRegelDauer(std::string_view regel, std::int32_t index, ValidationLogger::Startzeit start) const {
        m_logger.logRegelDauer(regel, index, start);
    }

    // ---- Values ---------------------------------------------------------------------------------------------------

    bool istFeldRelevant(const RtInternalIdentifier& id, bool mitModellDV) const;
    FeldStatus getFeldStatus(const RtInternalIdentifier& id, bool mitModellDV) const;

    /// The text without flags; empty unless the instance is filled.
    const std::string& getRohwert(const RtInternalIdentifier& id) const;

    ORXString getStringWert(const RtInternalIdentifier& id) const;
    ORXString getStringWert(const IterationState& state, const RtIdentifierTemplate& feld) const;
    ORXString getStringWert(const RtIdentifierTemplate& feld, const IterationState& state) const {
        return getStringWert(state, feld);
    }

    /// An empty field is a 0 that may be larger and, if the field takes a minus sign, smaller.
    ORXRationalNumber getZahlWert(const RtInternalIdentifier& id) const;
    ORXRationalNumber getZahlWert(const IterationState& state, const RtIdentifierTemplate& feld) const;
    /// Takes the instance to be relevant.
    ORXRationalNumber getZahlWertOhnePruefung(const RtInternalIdentifier& id) const;

    /// A date with open parts stands for its first day.
    ORXDate getDatumWert(const RtInternalIdentifier& id) const;
    ORXDate getDatumWert(const IterationState& state, const RtIdentifierTemplate& feld) const;
    /// The first or the last day that the text stands for in `format`; invalid when its year is open.
    /// Throws std::runtime_error when it does not fit.
    ORXDate getDatumWert(const RtInternalIdentifier& id, bool anfang, const std::string& format) const;
    /// The two ends of a date range.
    ORXDate getDatumVon(const RtInternalIdentifier& id) const;
    ORXDate getDatumBis(const RtInternalIdentifier& id) const;

    /// The characters [von, bis), counted from 0; empty when the value is shorter.
    ORXString getTeilString(const RtInternalIdentifier& id, std::int32_t von, std::int32_t bis) const;
    /// The same as a number; 0 unless they are all digits.
    ORXRationalNumber getTeilZahl(const RtInternalIdentifier& id, std::int32_t von, std::int32_t bis) const;
    /// In characters.
    ORXRationalNumber getLaenge(const IterationState& state, const RtIdentifierTemplate& feld) const;

    /// Invalid unless the instance is filled.
    ORXRationalNumber getErsterIndex(const IterationState& state, const RtIdentifierTemplate& feld) const;
    /// The last index, once a key is resolved; invalid when no repetition carries the key.
    ORXRationalNumber getAufgeloesterIndex(const IterationState& state, const RtIdentifierTemplate& feld) const;

    // ---- Presence. That a field is empty is never certain: it may yet be filled in. -------------------------------

    Pruefergebnis sindAlleWerthaltig(const IterationState& state, const FeldReferenzen& felder) const;
    Pruefergebnis sindAlleLeer(const IterationState& state, const FeldReferenzen& felder) const;
    Pruefergebnis istEinerWerthaltig(const IterationState& state, const FeldReferenzen& felder) const;
    Pruefergebnis istEinerLeer(const IterationState& state, const FeldReferenzen& felder) const;
    Pruefergebnis sindMehrereWerthaltig(const IterationState& state, const FeldReferenzen& felder) const;
    Pruefergebnis istNichtGenauEinerWerthaltig(const IterationState& state, const FeldReferenzen& felder) const;
    /// Some of the relevant instances are filled, and some are empty.
    Pruefergebnis sindTeilweiseWerthaltig(const IterationState& state, const FeldReferenzen& felder) const;
    bool keinerWerthaltig(const IterationState& state, const FeldReferenzen& felder) const;

    static Pruefergebnis istWerthaltig(const ORXValue& wert);
    static Pruefergebnis istLeer(const ORXValue& wert);

    /// Whether a top-level group, named without a "/", holds a value. `index` and `usb` may be `anyIndex`.
    Pruefergebnis istGruppeVorhanden(const std::string& gruppe, std::int32_t index, std::int32_t usb) const;
    /// Never holds in a partial validation. The `index` `semanticPlaceholder` stands for the repetition with that key.
    Pruefergebnis istGruppeNichtVorhanden(const std::string& gruppe, std::int32_t index, std::int32_t usb,
                                          const SemanticIndexTemplate& schluessel) const;

    // ---- Sets. A field without a value is neither in a set nor outside it. ----------------------------------------

    Pruefergebnis istInMenge(const IterationState& state, const RtIdentifierTemplate& feld,
                             const std::set<ORXString>& menge) const;
    Pruefergebnis istInMenge(const IterationState& state, const RtIdentifierTemplate& feld,
                             const std::set<ORXRationalNumber>& menge) const;
    Pruefergebnis istNichtInMenge(const IterationState& state, const RtIdentifierTemplate& feld,
                                  const std::set<ORXString>& menge) const;
    Pruefergebnis istNichtInMenge(const IterationState& state, const RtIdentifierTemplate& feld,
                                  const std::set<ORXRationalNumber>& menge) const;

    static std::set<ORXString> erzeugeMenge(const std::convertible_to<std::string_view> auto&... literale) {
        return {ORXString(std::string(literale))...};
    }
    /// These two build their set at each call.
    Pruefergebnis istInMenge(const IterationState& state, const RtIdentifierTemplate& feld,
                             const std::convertible_to<std::string_view> auto&... literale) const {
        return istInMenge(state, feld, erzeugeMenge(literale...));
    }
    Pruefergebnis istNichtInMenge(const IterationState& state, const RtIdentifierTemplate& feld,
                                  const std::convertible_to<std::string_view> auto&... literale) const {
        return istNichtInMenge(state, feld, erzeugeMenge(literale...));
    }

    /// When the first of `felder` is a number field, these six compare by value.
    Pruefergebnis istEinerInMenge(const IterationState& state, const FeldReferenzen& felder,
                                  const std::set<std::string>& menge) const;
    Pruefergebnis istEinerNichtInMenge(const IterationState& state, const FeldReferenzen& felder,
                                       const std::set<std::string>& menge) const;
    /// Fails when an instance is not relevant, for it might be in the set.
    Pruefergebnis istKeinerInMenge(const IterationState& state, const FeldReferenzen& felder,
                                   const std::set<std::string>& menge) const;
    /// The set is that of the values of `andere`.
    Pruefergebnis istEinerInWertenVon(const IterationState& state, const FeldReferenzen& felder,
                                      const FeldReferenzen& andere) const;
    Pruefergebnis istEinerNichtInWertenVon(const IterationState& state, const FeldReferenzen& felder,
                                           const FeldReferenzen& andere) const;
    Pruefergebnis istKeinerInWertenVon(const IterationState& state, const FeldReferenzen& felder,
                                       const FeldReferenzen& andere) const;

    /// Whether the value passes the verifier of a predefined type, such as "Steuernummer".
    Pruefergebnis istVordefinierterWert(const IterationState& state, const RtIdentifierTemplate& feld,
                                        std::string_view typName) const;
    Pruefergebnis istKeinVordefinierterWert(const IterationState& state, const RtIdentifierTemplate& feld,
                                            std::string_view typName) const;
    /// Whether the first of `felder` holds a value that its enumeration does not list for these parameters.
    Pruefergebnis istNichtImWertebereich(const IterationState& state, const FeldReferenzen& felder,
                                         const std::vector<ORXString>& parameter) const;

    // ---- Comparisons. An operator that does not suit its operands throws std::runtime_error. ----------------------

    static Pruefergebnis vergleicheZahlen(Vergleichsoperator op, const ORXRationalNumber& a,
                                          const ORXRationalNumber& b);
    static Pruefergebnis vergleicheDaten(Vergleichsoperator op, const ORXDate& a, const ORXDate& b);
    /// An uncertain or empty text is neither equal nor unequal to anything.
    static Pruefergebnis vergleicheStrings(Vergleichsoperator op, const ORXString& a, const ORXString& b);
    static Pruefergebnis vergleicheStringMitText(Vergleichsoperator op, const ORXString& a, std::string_view b);
    static Pruefergebnis vergleicheTextMitString(Vergleichsoperator op, std::string_view a, const ORXString& b);
    static Pruefergebnis vergleicheTexte(Vergleichsoperator op, std::string_view a, std::string_view b);
    static Pruefergebnis vergleicheMuster(Vergleichsoperator op, const ORXString& wert, const Pattern& muster);

    // ---- Aggregates. They pass over empty instances, and are invalid when they meet one that is not relevant. -----

    ORXRationalNumber summe(const IterationState& state, const FeldReferenzen& felder) const;
    /// Instance by instance, the products of the first and the last reference.
    ORXRationalNumber summeProdukte(const IterationState& state, const FeldReferenzen& felder) const;

    /// `Value` is ORXRationalNumber or ORXDate.
    template <class Value = ORXRationalNumber>
    Value minWert(const IterationState& state, const FeldReferenzen& felder) const;
    template <class Value = ORXRationalNumber>
    Value maxWert(const IterationState& state, const FeldReferenzen& felder) const;
    /// `Value` may also be ORXString.
    template <class Value>
    Value ersterWert(const IterationState& state, const FeldReferenzen& felder) const;
    template <class Value>
    ORXRationalNumber anzahlVerschiedenerWerte(const IterationState& state, const FeldReferenzen& felder) const;

    static ORXRationalNumber minWert(const std::set<ORXRationalNumber>& werte);
    static ORXRationalNumber maxWert(const std::set<ORXRationalNumber>& werte);
    static ORXDate minWert(const std::vector<ORXDate>& werte);
    static ORXDate maxWert(const std::vector<ORXDate>& werte);

    /// The number of filled instances.
    ORXRationalNumber anzahl(const IterationState& state, const FeldReferenzen& felder) const;
    /// The same for the fields in each instance of their group.
    ORXRationalNumber anzahl(const IterationState& state,
                             const std::map<RtIdentifierTemplate, FeldReferenzen>& felderJeGruppe) const;
    ORXRationalNumber anzahlGleich(std::string_view text, const IterationState& state,
                                   const FeldReferenzen& felder) const;
    ORXRationalNumber anzahlGleich(const ORXRationalNumber& zahl, const IterationState& state,
                                   const FeldReferenzen& felder) const;
    /// The last filled row, or 0.
    ORXRationalNumber hoechsterBelegterIndex(const IterationState& state, const FeldReferenzen& felder) const;
    /// These two are invalid in a partial validation.
    ORXRationalNumber anzahlUsb() const;
    ORXRationalNumber anzahlGruppen(const std::string& gruppe, std::int32_t usb) const;

    // ---- Rows -----------------------------------------------------------------------------------------------------

    /// Despite its name: whether the row at `state` has the same values as another. The rows are all combinations of
    /// the positions `layers` and the last one. `cache` keeps the answer for all of them until it is cleared.
    Pruefergebnis istEindeutig(const IterationState& state, const FeldReferenzen& felder, const Indices& layers,
                               RepetitionNotUniqueErrorCache& cache, std::int32_t checkedLayer) const;
    Pruefergebnis kommtEinWertMehrfachVor(const IterationState& state, const FeldReferenzen& felder) const;

    /// Whether the row at `state`, which is USB, group and row, is filled although the row before is empty.
    Pruefergebnis zeilenNichtAufsteigend(const IterationState& state, const FeldReferenzen& felder) const;
    /// Whether the filled rows are 1 to n, with n at least 1.
    Pruefergebnis sindZeilenLueckenlos(const IterationState& state, const FeldReferenzen& felder) const;
    /// These two never hold in a partial validation.
    Pruefergebnis istGruppeLueckenhaft(const std::string& gruppe, std::int32_t usb) const;
    Pruefergebnis istUsbNummerierungLueckenhaft(const std::string& gruppe) const;

    /// Whether the date range of the first of `zeitraum` overlaps one of `andere`; whether any two of `felder` do.
    /// Both throw std::runtime_error for a range that lacks a date.
    Pruefergebnis ueberschneidenSichZeitraeume(const IterationState& state, const FeldReferenzen& zeitraum,
                                               const FeldReferenzen& andere) const;
    Pruefergebnis ueberschneidenSichZeitraeume(const IterationState& state, const FeldReferenzen& felder) const;

    // ---- Dates. An impossible one has no value. A time of day alone lies on 1 January 1970. -----------------------

    /// The mode's current date.
    ORXDate jetzt() const;
    ORXDate heute() const { return datumOhneUhrzeit(jetzt()); }
    /// 1 January of the data kind's base year.
    ORXDate getVZFuerDatumsErgaenzung() const;
    ORXDate datumAusText(const std::string& text, const std::string& format) const;

    static ORXDate erzeugeDatum(const ORXRationalNumber& tag, const ORXRationalNumber& monat,
                                const ORXRationalNumber& jahr);
    static ORXDate erzeugeDatum(const ORXRationalNumber& tag, const ORXRationalNumber& monat,
                                const ORXRationalNumber& jahrhundert, const ORXRationalNumber& jahrImJahrhundert);
    static ORXDate erzeugeUhrzeit(const ORXRationalNumber& stunde, const ORXRationalNumber& minute,
                                  const ORXRationalNumber& sekunde);
    static ORXDate datumMitUhrzeit(const ORXDate& datum, const ORXDate& uhrzeit);
    static ORXDate datumOhneUhrzeit(const ORXDate& datum);
    static ORXDate uhrzeit(const ORXDate& datum);

    static ORXDate addiereJahre(const ORXDate& d, const ORXRationalNumber& n) { return {d, n, Zeiteinheit::jahr}; }
    static ORXDate addiereMonate(const ORXDate& d, const ORXRationalNumber& n) { return {d, n, Zeiteinheit::monat}; }
    static ORXDate addiereTage(const ORXDate& d, const ORXRationalNumber& n) { return {d, n, Zeiteinheit::tag}; }
    static ORXDate addiereStunden(const ORXDate& d, const ORXRationalNumber& n) { return {d, n, Zeiteinheit::stunde}; }
    static ORXDate addiereMinuten(const ORXDate& d, const ORXRationalNumber& n) { return {d, n, Zeiteinheit::minute}; }
    static ORXDate addiereSekunden(const ORXDate& d, const ORXRationalNumber& n) {
        return {d, n, Zeiteinheit::sekunde};
    }

    /// The whole units from `a` to `b`.
    static ORXRationalNumber differenzInJahren(const ORXDate& a, const ORXDate& b) { return {a, b, Zeiteinheit::jahr}; }
    static ORXRationalNumber differenzInMonaten(const ORXDate& a, const ORXDate& b) {
        return {a, b, Zeiteinheit::monat};
    }
    static ORXRationalNumber differenzInTagen(const ORXDate& a, const ORXDate& b) { return {a, b, Zeiteinheit::tag}; }
    static ORXRationalNumber differenzInStunden(const ORXDate& a, const ORXDate& b) {
        return {a, b, Zeiteinheit::stunde};
    }
    static ORXRationalNumber differenzInMinuten(const ORXDate& a, const ORXDate& b) {
        return {a, b, Zeiteinheit::minute};
    }
    static ORXRationalNumber differenzInSekunden(const ORXDate& a, const ORXDate& b) {
        return {a, b, Zeiteinheit::sekunde};
    }

    static ORXRationalNumber getJahr(const ORXDate& datum) { return {datum, Zeiteinheit::jahr}; }
    static ORXRationalNumber getQuartal(const ORXDate& datum);
    static ORXRationalNumber getMonat(const ORXDate& datum) { return {datum, Zeiteinheit::monat}; }
    static ORXRationalNumber getTag(const ORXDate& datum) { return {datum, Zeiteinheit::tag}; }
    static ORXRationalNumber getStunde(const ORXDate& datum) { return {datum, Zeiteinheit::stunde}; }
    static ORXRationalNumber getMinute(const ORXDate& datum) { return {datum, Zeiteinheit::minute}; }
    static ORXRationalNumber getSekunde(const ORXDate& datum) { return {datum, Zeiteinheit::sekunde}; }

    // ---- Numbers and texts ----------------------------------------------------------------------------------------

    static ORXRationalNumber betrag(const ORXRationalNumber& zahl) { return zahl.betrag(); }
    ORXRationalNumber betrag(const IterationState& state, const RtIdentifierTemplate& feld) const {
        return betrag(getZahlWert(state, feld));
    }
    static ORXRationalNumber runden(const ORXRationalNumber& zahl, std::int32_t stellen) {
        return zahl.runde(stellen, Rundungsmodus::kaufmaennisch);
    }
    ORXRationalNumber runden(const RtInternalIdentifier& id, std::int32_t stellen) const {
        return runden(getZahlWert(id), stellen);
    }
    static ORXRationalNumber aufrunden(const ORXRationalNumber& zahl, std::int32_t stellen) {
        return zahl.runde(stellen, Rundungsmodus::aufrunden);
    }
    ORXRationalNumber aufrunden(const RtInternalIdentifier& id, std::int32_t stellen) const {
        return aufrunden(getZahlWert(id), stellen);
    }
    static ORXString erzeugeString(std::string text) { return ORXString(std::move(text)); }

protected:
    const IMetaDataValidierung& m_meta;
    IErgebnis& m_ergebnis;
    const ValidationLogger& m_logger;
    const ValidierungsModus& m_modus;
    FeldWerte& m_feldWerte;
    FieldReader m_reader;
};

} // namespace ombrelrules_45_0
