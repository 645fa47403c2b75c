/*
 * Works out how one data kind is pre-filled from another, in two separate requests. Both first
 * narrow the source's definitions to those that read a field present in the data. The first
 * request validates the source data and collects the target fields those definitions need. The
 * second takes the values of both sides, checks them against their fields, lets the source pick
 * the candidates for a definition and then carries out the assignments.
 */
#include "rules/runtime/transfer/Einfuelldaten.h"

#include "rules/runtime/boundary/IDaten.h"
#include "rules/runtime/boundary/IQZValidator.h"
#include "rules/runtime/boundary/PluvErgebnisImpl.h"
#include "rules/runtime/boundary/PluvLoggerImpl.h"
#include "rules/runtime/boundary/ValidierungsModus.h"
#include "rules/runtime/meta/IMetaDatenartVZApp.h"
#include "rules/runtime/transfer/Zuordnungslauf.h"

namespace ombrelrules_45_0 {
namespace {

// Runs all rules of the source, but only findings of the category WERT_FEHLER count; others do not
// stop the request.
bool hatWertFehler(const IQZValidator& validator, const IDaten& daten, IErgebnis& ergebnis, ILogger* logger) {
    PluvErgebnisImpl befunde(ergebnis);
    PluvLoggerImpl protokoll(logger);
    validator.checkAll(daten, {}, befunde, ValidierungsModus(), protokoll);
    return befunde.getAnzahl(Fehlerkategorie::WERT_FEHLER) > 0;
}

// Indices and Usb are dropped, so many repetitions of a field give one name. That is enough to
// decide whether a definition applies at all.
Feldnamen namenIn(const IDaten& daten) {
    Feldnamen namen;
    for (const auto eintrag = daten.getIterator(); eintrag->hasNext(); eintrag->next())
        namen.insert(eintrag->getIdentifier().getName());
    return namen;
}

Feldnamen namenIn(const FeldWertMap& werte) {
    Feldnamen namen;
    for (const auto& [feld, wert] : werte)
        namen.insert(feld.getName());
    return namen;
}

// Keeps the order of the source's list. The pointers lead into that list, so they hold only while
// `quelle` keeps it unchanged.
std::vector<const ZuordnungsDefinition*> definitionenFuer(const IQuelldatenart& quelle, const Feldnamen& namen) {
    std::vector<const ZuordnungsDefinition*> definitionen;
    for (const ZuordnungsDefinition& definition : quelle.getZuordnungsDefinitionen()) {
        if (definition.liestEinesVon(namen))
            definitionen.push_back(&definition);
    }
    return definitionen;
}

// Conversion comes first because the check works on the converted map. A value that fails throws,
// so no unchecked data reaches the assignments.
Datenbestand gepruefterBestand(const IMetaDatenartVZApp& meta, const IdentifierWerte& werte) {
    Datenbestand bestand{meta, konvertiereFeldWerte(werte)};
    addFeldWerte(bestand.werte, meta);
    return bestand;
}

// The source has to name its target data kind as a pointer of exactly this type; otherwise the
// cast throws `boost::bad_any_cast`.
const IMetaDatenartVZApp& zielDatenartVon(const IMetaDatenartVZApp& quelle) {
    return *boost::any_cast<const IMetaDatenartVZApp*>(quelle.getWert(IMetaDatenartVZApp::KEY_ZielDatenart));
}

} // namespace

std::optional<IdentifierMenge> ermittleBenoetigteZielFelder(const IQuelldatenart& quelle, const IDaten& daten,
                                                            IErgebnis& ergebnis, ILogger* logger) {
    if (hatWertFehler(quelle.getValidator(), daten, ergebnis, logger))
        return IdentifierMenge();
    const auto definitionen = definitionenFuer(quelle, namenIn(daten));
    if (definitionen.empty())
        return std::nullopt;

    IdentifierMenge benoetigt;
    // Compares by value, since `benoetigt` holds addresses and the same field in two definitions
    // has two of them. If one definition needs A and B and the next B and C, the result is A, B,
    // C.
    std::set<RtExternalIdentifier> gesehen;
    const auto nimmAuf = [&](const Feldliste& felder) {
        for (const RtExternalIdentifier& feld : felder) {
            if (gesehen.insert(feld).second)
                benoetigt.push_back(&feld);
        }
    };
    for (const ZuordnungsDefinition* definition : definitionen) {
        nimmAuf(definition->benoetigteFelder);
        nimmAuf(definition->weitereBenoetigteFelder);
    }
    return benoetigt;
}

std::vector<Zuordnungen> ermittleEinfuelldaten(const IQuelldatenart& quelle, const IdentifierWerte& quellWerte,
                                               const IdentifierWerte& zielWerte) {
    // The source is checked first, so when both sides hold a wrong value the source's error is the
    // one thrown.
    const Datenbestand von = gepruefterBestand(quelle.getMeta(), quellWerte);
    const Datenbestand nach = gepruefterBestand(zielDatenartVon(von.meta), zielWerte);

    std::vector<Zuordnungen> ergebnis;
    for (const ZuordnungsDefinition* definition : definitionenFuer(quelle, namenIn(von.werte))) {
        const ZuordnungsKandidaten kandidaten = quelle.ermittleKandidaten(definition->id, von.werte, nach.werte);
        // Definitions that assign nothing leave no empty list behind, so a position in the result
        // says nothing about a position among the definitions.
        if (Zuordnungen zuordnungen = fuehreZuordnungAus(*definition, kandidaten, von, nach); !zuordnungen.empty())
            ergebnis.push_back(std::move(zuordnungen));
    }
    return ergebnis;
}

} // namespace ombrelrules_45_0
