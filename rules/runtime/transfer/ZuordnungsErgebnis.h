#pragma once

#include "rules/runtime/transfer/Zielwerte.h"

#include <memory>

namespace ombrelrules_45_0 {

/// Shared only because the answer of a keyed query has to be copyable.
using Zuordnungen = std::vector<std::shared_ptr<const IMetaZuordnung>>;

/// The assignments of one definition while they are made, each filed under a group id.
class ZuordnungsErgebnis {
public:
    struct Zuordnung {
        Feldliste quellen;
        Ziele ziele;
        bool benutzerEntscheidet;
    };

    void add(std::int32_t gruppenId, Zuordnung zuordnung);

    /// Adds up the assignments that begin with this source field and have just one target, the same field. The sum
    /// takes the place of the first. Throws std::runtime_error when that field does not accept it.
    void fasseSummenZusammen(const std::string& quellfeld, const IMetaDatenartVZApp& zielMeta);

    /// By group id, then in the order of add(). A group that fills in no value at all is left out.
    Zuordnungen getZuordnungen() const;

private:
    std::multimap<std::int32_t, Zuordnung> m_zuordnungen;
};

} // namespace ombrelrules_45_0
