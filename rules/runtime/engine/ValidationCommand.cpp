/*
 * Runs the formal check and then, if rulesMayRun() agrees, the rules. Both entry points first put
 * the data and conditions into m_feldWerte, on which the scope and the controller are built. The
 * partial run also narrows both stages to the instances and patterns that its PartialScope
 * supplies.
 */
#include "rules/runtime/engine/ValidationCommand.h"

#include "rules/runtime/boundary/IValidatorIntern.h"
#include "rules/runtime/engine/MainValidatorController.h"
#include "rules/runtime/engine/PartialScope.h"

namespace ombrelrules_45_0 {

void ValidationCommand::checkAll(const IDaten& daten, const ApplikationsBedingungen& bedingungen, IErgebnis& ergebnis) {
    const auto start = m_logger.starteZeitmessung();
    m_feldWerte.setDaten(&daten);
    m_feldWerte.setApplikationsBedingungen(bedingungen);

    // The formal check gets an empty first argument here, where check() passes the instances of
    // its scope.
    if (rulesMayRun(formalePruefung({}, ergebnis), ergebnis)) {
        // The controller lives only to the end of this block, so the rules must not use it after
        // alleRegeln() has returned.
        MainValidatorController controller(ergebnis, m_feldWerte, m_logger, m_modus, m_meta);
        logInfo("Starte alleRegeln");
        m_regeln.setzeController(controller);
        m_regeln.alleRegeln(controller, m_modus);
    }
    m_logger.logDauer("Die Validierung der neuen Schnittstelle benoetigt ", start);
}

void ValidationCommand::check(const IDaten& daten, const IdentifierMenge& felder,
                              const ApplikationsBedingungen& bedingungen, IErgebnis& ergebnis) {
    const auto start = m_logger.starteZeitmessung();
    m_feldWerte.setDaten(&daten);
    m_feldWerte.setApplikationsBedingungen(bedingungen);

    // Has to follow setDaten(), since it works on m_feldWerte, and stays alive until the rules are
    // done.
    PartialScope scope(m_feldWerte, m_meta, felder);
    const FormalCheckSummary summary = formalePruefung(scope.getInstances(), ergebnis);
    if (m_logger.isInfoEnabled())
        m_logger.info("Ende der formalen Ueberpruefung fuer relevante Felder - " +
                      std::to_string(ergebnis.getAnzahl(Fehlerkategorie::WERT_FEHLER)) + " Fehler gefunden.");

    if (rulesMayRun(summary, ergebnis)) {
        // Needs maxUsbMeta from the summary, so the scope can be made relevant only after the
        // formal check.
        const TeilValidierungsFelder patterns = scope.makeRelevant(summary.maxUsbMeta);
        MainValidatorController controller(ergebnis, m_feldWerte, m_logger, m_modus, m_meta);
        controller.bestimmeIterationMask();
        m_regeln.teilRegeln(controller, m_modus, patterns);
    }
    m_logger.logDauer("Die Teilvalidierung der neuen Schnittstelle benoetigt ", start);
}

// Only value errors count, and only above the tolerated number: with toleriertAnzahl at 2, two
// errors let the rules run and a third stops them. In the mode gesamtPruefung the rules run
// whatever was found.
bool ValidationCommand::rulesMayRun(const FormalCheckSummary& summary, const IErgebnis& ergebnis) const {
    if (m_modus.pruefungsart == Pruefungsart::nurFormalOhnePflichtFeldPruefung) {
        logInfo("Ende der Plausibilitaetspruefung, da nur formale Pruefung.");
        return false;
    }
    if (m_modus.pruefungsart == Pruefungsart::gesamtPruefungMitAbbruchBeiFormalenFehlern &&
        ergebnis.getAnzahl(Fehlerkategorie::WERT_FEHLER) > summary.toleriertAnzahl) {
        logInfo("Ende der Plausibilitaetspruefung, da Fehlern in der formalen Pruefung");
        return false;
    }
    return true;
}

void ValidationCommand::logInfo(std::string_view text) const {
    if (m_logger.isInfoEnabled())
        m_logger.info(std::string(text));
}

} // namespace ombrelrules_45_0
