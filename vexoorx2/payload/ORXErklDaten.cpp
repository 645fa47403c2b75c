/*
 * Adds private id numbers and entries to a payload block, in maps of their own, and reaches the
 * Vorsatz fields through one fixed form of identifier.
 */
#include "vexoorx2/payload/ORXErklDaten.h"

#include "vexoorx2/host/Log.h"
#include "vexoorx2/payload/Feldpfad.h"

namespace vexo::orx2 {

std::string ORXErklDaten::getFeldpfad(const rules::IIdentifier& feld) const {
    return getKurzFeldpfad(feld);
}

void ORXErklDaten::dump() const {
    logInfo("ORXErklDaten  Nutzdaten eines Erklaerungssteuerfalls inklusive Vorsatzdaten");
    ORXDaten::dump();
}

void ORXErklDaten::addPrivateKennnummer(const rules::IIdentifier& feld, std::string nummer) {
    // The first number stays when a second one is refused.
    if (!m_privateKennnummern.try_emplace(ORXIdentifier(feld), std::move(nummer)).second)
        throw PrivateKennnummerFehler("Unter " + feld.getName() +
                                      " ist bereits eine private Kennnummer hinterlegt worden");
}

std::string ORXErklDaten::getPrivateKennnummer(const rules::IIdentifier& feld) const {
    return valueIn(m_privateKennnummern, feld);
}

void ORXErklDaten::addEintrag(const rules::IIdentifier& feld, std::string text) {
    // Several texts of one field keep the order in which they were added.
    m_eintraege.emplace(ORXIdentifier(feld), std::move(text));
}

ORXIdentifier ORXErklDaten::vorsatz(const std::string& element) {
    // Getters and setters share this form. The path has three levels but gets the indices 1, 1;
    // one index a level would give 1, 1, 1, which is another key.
    return {"/Vorsatzdat/Vorsatzdaten/" + element, ORXIdentifier::FirstOccurrence::twoIndices};
}

} // namespace vexo::orx2
