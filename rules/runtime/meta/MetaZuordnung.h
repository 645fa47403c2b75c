/*
 * Offers an assignment both as typed lists and as keyed values. The lists are filled once by the
 * constructor and have no setters, which matters because the keyed values point into them.
 */
#pragma once

#include "rules/runtime/boundary/RtExternalIdentifier.h"
#include "rules/runtime/meta/IMetaZuordnung.h"
#include "rules/runtime/meta/MetaEntity.h"

#include <cstdint>

namespace ombrelrules_45_0 {

/// An assignment. It owns the identifiers to which its keyed values point.
class MetaZuordnung final : public IMetaZuordnung {
public:
    struct Ziel {
        std::vector<RtExternalIdentifier> felder;
        std::string wert;
    };

    MetaZuordnung(std::vector<RtExternalIdentifier> quellen, std::vector<Ziel> ziele, bool benutzerEntscheidet,
                  std::int32_t gruppenIdFuerNaechsteFreie);
    // A copy's keyed values would still point into the original's lists. Declaring this also
    // suppresses the implicit move.
    MetaZuordnung(const MetaZuordnung&) = delete;

    const std::vector<RtExternalIdentifier>& getQuellen() const { return m_quellen; }
    const std::vector<Ziel>& getZiele() const { return m_ziele; }
    bool isBenutzerEntscheidet() const;
    std::int32_t getGruppenIdFuerNaechsteFreie() const;

    const MetaSchluessel& getSchluessel() const override { return m_entity.getSchluessel(); }
    const std::string& getName() const override { return m_entity.getName(); }
    const boost::any& getWert(std::string_view key) const override { return m_entity.getWert(key); }

private:
    std::vector<RtExternalIdentifier> m_quellen;
    std::vector<Ziel> m_ziele;
    // Declared last, so it is destroyed before the lists to which it points.
    MetaEntity m_entity;
};

} // namespace ombrelrules_45_0
