/*
 * Builds the keyed view of an assignment from its sources and targets. The constructor first moves
 * both lists into members and then derives the identifier sets from these, so that the sets refer
 * to what the object keeps.
 */
#include "rules/runtime/meta/MetaZuordnung.h"

namespace ombrelrules_45_0 {
namespace {

const MetaSchluessel& zuordnungKeys() {
    using K = IMetaZuordnung;
    static const MetaSchluessel keys = makeSchluessel(
        {K::KEY_Quelleinheit, K::KEY_Zieleinheit, K::KEY_BenutzerEntscheidet, K::KEY_GruppenIDFuerNaechsteFreie});
    return keys;
}

} // namespace

// The body must read the members: the parameters have been moved from by then.
MetaZuordnung::MetaZuordnung(std::vector<RtExternalIdentifier> quellen, std::vector<Ziel> ziele,
                             bool benutzerEntscheidet, std::int32_t gruppenIdFuerNaechsteFreie)
    : m_quellen(std::move(quellen)), m_ziele(std::move(ziele)), m_entity(zuordnungKeys()) {
    Zieleinheit zieleinheit;
    for (const Ziel& ziel : m_ziele)
        zieleinheit.emplace_back(toIdentifierMenge(ziel.felder), ziel.wert);

    m_entity.setWert(KEY_Quelleinheit, toIdentifierMenge(m_quellen));
    m_entity.setWert(KEY_Zieleinheit, std::move(zieleinheit));
    m_entity.setWert(KEY_BenutzerEntscheidet, benutzerEntscheidet);
    m_entity.setWert(KEY_GruppenIDFuerNaechsteFreie, gruppenIdFuerNaechsteFreie);
}

bool MetaZuordnung::isBenutzerEntscheidet() const {
    // The type must be exactly the one that the constructor stored, as in the getter below.
    return m_entity.get<bool>(KEY_BenutzerEntscheidet);
}

std::int32_t MetaZuordnung::getGruppenIdFuerNaechsteFreie() const {
    return m_entity.get<std::int32_t>(KEY_GruppenIDFuerNaechsteFreie);
}

} // namespace ombrelrules_45_0
