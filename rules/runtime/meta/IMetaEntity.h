#pragma once

#include "rules/runtime/boundary/Indices.h"

#include <boost/any.hpp>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace ombrelrules_45_0 {

class IMetaContainer;
class IMetaFeld;
class IMetaRegel;

using MetaSchluessel = std::set<std::string, std::less<>>;
using MetaParameter = std::vector<boost::any>;
using Annotationen = std::map<std::string, std::string>;

using MetaContainerListe = std::vector<const IMetaContainer*>;
using MetaFeldListe = std::vector<const IMetaFeld*>;
using MetaRegelListe = std::vector<const IMetaRegel*>;

/// Something of a rule set that answers questions by key. Each derived interface lists its keys
/// and the exact type that their values hold. Once built, an entity may be read from any thread.
class IMetaEntity {
public:
    virtual ~IMetaEntity() = default;

    virtual const MetaSchluessel& getSchluessel() const = 0;
    virtual const std::string& getName() const = 0;

    /// The value lives as long as the entity, and is empty when the key has none.
    /// Throws SchluesselNichtDefiniertException for a key that this kind of entity does not have.
    virtual const boost::any& getWert(std::string_view key) const = 0;
};

} // namespace ombrelrules_45_0
