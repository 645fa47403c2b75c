/*
 * Turns what a running rule finds into entries of the result. setzeRegel fixes the rule, kind and
 * USB choice under which later findings are filed, so it has to precede them. A field name and an
 * iteration state then become an external identifier, the text gets its values, and the fields the
 * rule refers to are attached. Formal faults go through FormalErrorReporter instead and also
 * exclude the instance in the store. Conditions of the calling application are asked here as well.
 */
#include "rules/runtime/engine/MainValidatorController.h"

#include "rules/runtime/data/FeldWerte.h"
#include "rules/runtime/data/IdentifierResolution.h"
#include "rules/runtime/engine/FindingText.h"
#include "rules/runtime/engine/FormalErrorReporter.h"
#include "rules/runtime/engine/OmbrelRulesException.h"
#include "rules/runtime/engine/PartialScope.h"
#include "rules/runtime/meta/IMetaDataValidierung.h"

#include <algorithm>

namespace ombrelrules_45_0 {
namespace {

/// Where the findings of a kind of rule go.
struct Channel {
    // One pointer type serves all three targets, so addFehler, addHinweis and addInfo must keep
    // the same signature.
    decltype(&IErgebnis::addFehler) add;
    const char* logText;
};

Channel channelOf(Regelart art) {
    switch (art) {
    case Regelart::FEHLER: return {&IErgebnis::addFehler, "Fuege Fehler ein"};
    case Regelart::HINWEIS: return {&IErgebnis::addHinweis, "Fuege Hinweis ein"};
    // Anything but FEHLER and HINWEIS ends up here, ALLE included.
    default: return {&IErgebnis::addInfo, "Fuege Info ein"};
    }
}

// The result points into the set, which therefore has to outlive it and keep its elements.
IdentifierMenge addressesOf(const std::set<RtExternalIdentifier>& identifiers) {
    IdentifierMenge addresses;
    for (const RtExternalIdentifier& identifier : identifiers)
        addresses.push_back(&identifier);
    return addresses;
}

// Keeps just the fields with at least one index equal to noRepetitionFound: of {1, 2} and {1,
// noRepetitionFound}, only the second remains. The list comes by value, so the caller's own stays
// complete.
IdentifierMenge filtereUnbestimmte(IdentifierMenge felder) {
    std::erase_if(
        felder, [](const IIdentifier* feld) { return std::ranges::count(feld->getIndizes(), noRepetitionFound) == 0; });
    return felder;
}

ValidatorException validatorException(const IMetaDataValidierung& meta, const std::string& meldung) {
    return {meta.getAnwendung(), meta.getVZOderAppVersion(), meta.getDatenart(), meldung};
}

} // namespace

void MainValidatorController::setzeRegel(std::string_view regel, Regelart art, bool eigeneUsb) {
    m_regel = regel;
    m_regelart = art;
    m_eigeneUsb = eigeneUsb;
}

void MainValidatorController::addFehler(const std::string& feldname, const IterationState& zustand,
                                        const std::string& fehlercode, std::string_view fehlertext) {
    fuegeErgebnisEin(feldname, zustand, fehlercode, ersetzePlatzhalter(fehlertext, zustand));
}

void MainValidatorController::addAuswertungsFehler(const std::string& feldname, const IterationState& zustand,
                                                   const std::string& fehlercode, const std::exception& fehler) {
    fuegeErgebnisEin(feldname, zustand, fehlercode,
                     std::string("Es trat ein Fehler beim Auswerten der Datenprüfung auf: ") + fehler.what());
}

void MainValidatorController::fuegeErgebnisEin(const std::string& feldname, const IterationState& zustand,
                                               const std::string& fehlercode, const std::string& text) {
    RtExternalIdentifier feld = m_feldWerte.toExternalIdentifier(createRtInternalIdentifier(feldname, zustand));
    if (!m_eigeneUsb)
        feld.setUsb(zustand.getIndex(usbPosition));
    // Needs a name of its own, because beteiligte holds the addresses of its elements until the
    // result has been called.
    const std::set<RtExternalIdentifier> instances = ermittleBeteiligteFelder(zustand);
    const IdentifierMenge beteiligte = addressesOf(instances);

    const Channel channel = channelOf(m_regelart);
    if (m_logger.isDebugEnabled())
        m_logger.debug(channel.logText);
    (m_ergebnis.*channel.add)(m_regel, fehlercode, feld, text, Fehlerkategorie::WERT_FEHLER, beteiligte, {},
                              filtereUnbestimmte(beteiligte));
    m_logger.logRegelFeuert(m_regel, feld, *m_feldWerte.getDaten());
}

// Resolves the field references of the current rule at the iteration state, taking the first
// match. Two references that lead to the same instance give one entry, as the results form a set.
std::set<RtExternalIdentifier> MainValidatorController::ermittleBeteiligteFelder(const IterationState& zustand) const {
    std::set<RtExternalIdentifier> instances;
    for (const RtInternalIdentifier& pattern : m_meta.getReferenzierteFeldIdentifier(m_regel)) {
        // A reference to all repetitions of a group names no instance in particular.
        if (std::ranges::count(pattern.getIndices(), openRepetition) == 0)
            instances.insert(
                m_feldWerte.toExternalIdentifier(RtIdentifierTemplateQuery(pattern, zustand).getFirstIdentifier()));
    }
    return instances;
}

// The finding is filed under the formal check, not under the current rule, and m_modus decides
// whether it appears at all. The value for the text is read before the instance is excluded.
void MainValidatorController::meldeFormalenFehler(const std::string& feldname, const IterationState& zustand,
                                                  std::string_view schluessel, FormalerFehlerId fehlerId,
                                                  Fehlerkategorie kategorie) {
    const RtInternalIdentifier id = m_feldWerte.resolveSemanticIndex(createRtInternalIdentifier(feldname, zustand));
    const FormalErrorReporter reporter(m_ergebnis, *m_feldWerte.getDaten(), m_logger, m_modus.regelart,
                                       m_meta.istQuelldatenart());
    reporter.report(m_feldWerte.toExternalIdentifier(id),
                    reporter.describe(schluessel, fehlerId, {{"$<fieldName>.Value$", m_feldWerte.getWertOderLeer(id)}}),
                    kategorie);
    // Happens even when the reporter is disabled, so the instance is excluded in a run that asks
    // for no errors, too.
    m_feldWerte.exclude(id);
}

void MainValidatorController::regelWirdNichtAusgewertet(const std::string& grund) {
    m_logger.logRegelNichtAusgewertet(m_regel, grund);
}

std::string MainValidatorController::ersetzePlatzhalter(std::string_view text, const IterationState& zustand) const {
    return FindingText(m_feldWerte, m_meta, m_modus, zustand, m_eigeneUsb).ersetzePlatzhalter(text);
}

Pruefergebnis MainValidatorController::pruefeApplikationsbedingung(const std::string& name,
                                                                   const RtInternalIdentifier& feld) const {
    const RtExternalIdentifier external = m_feldWerte.toExternalIdentifier(feld);
    const ApplikationsBedingungen& conditions = m_feldWerte.getApplikationsBedingungen();
    const auto condition = conditions.find(name);
    const std::string subject = "Applikationsbedingung '" + name + "'";
    // A name registered with an empty condition counts as missing. This throw lies before the try
    // block, so its message is not wrapped a second time.
    if (condition == conditions.end() || !condition->second)
        throw validatorException(m_meta, subject + " für Regel '" + m_regel + "' fehlt");

    // Whatever the condition throws is logged and replaced by a ValidatorException; of the
    // original, at most the message survives.
    try {
        return alsPruefergebnis(
            condition->second->istErfuellt(*m_feldWerte.getDaten(), external, m_feldWerte.getPartialCheckFields(),
                                           addressesOf(m_feldWerte.getInvalidInstances()), m_logger.getLogger()));
    } catch (const std::exception& error) {
        logAndThrow(subject + " in Regel '" + m_regel + "' wirft Exception: '" + error.what() + "'.");
    } catch (...) {
        logAndThrow(subject + " in Regel '" + m_regel + "' wirft unbekannte Exception");
    }
}

void MainValidatorController::logAndThrow(const std::string& meldung) const {
    if (m_logger.isErrorEnabled())
        m_logger.error(meldung);
    throw validatorException(m_meta, meldung);
}

// The mask is derived from the records in the store, so the data must be loaded by then.
void MainValidatorController::bestimmeIterationMask() {
    m_reader.setMask(maskOfLoadedData(m_feldWerte, m_meta));
    m_feldWerte.setPartialCheck();
}

} // namespace ombrelrules_45_0
