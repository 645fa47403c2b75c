/*
 * Keeps an entity's values in a map that accepts only keys from a shared key set. Reads and writes
 * both pass through pruefeSchluessel(), so a foreign key throws, while a known key without a value
 * reads as an empty any.
 */
#include "rules/runtime/meta/MetaEntity.h"

#include "rules/runtime/meta/MetaParameter.h"
#include "rules/runtime/meta/SchluesselNichtDefiniertException.h"

namespace ombrelrules_45_0 {

const std::string& MetaEntity::getName() const {
    static const std::string name = "MetaEntity";
    return name;
}

const boost::any& MetaEntity::getWert(std::string_view key) const {
    static const boost::any leer;
    const auto entry = m_values.find(pruefeSchluessel(key));
    return entry == m_values.end() ? leer : entry->second;
}

boost::any MetaEntity::getWertParams(std::string_view key, const MetaParameter& parameter) const {
    const std::string& name = getAnnotationsname(parameter);
    // The pointer form of any_cast gives null for an unset key or a value of another type, so both
    // end in an empty result instead of an exception.
    const auto* const annotationen = boost::any_cast<Annotationen>(&getWert(key));
    if (!annotationen || !annotationen->contains(name))
        return {};
    return annotationen->at(name);
}

void MetaEntity::setWert(std::string_view key, boost::any value) {
    m_values[pruefeSchluessel(key)] = std::move(value);
}

std::string_view MetaEntity::pruefeSchluessel(std::string_view key) const {
    const auto known = m_keys->find(key);
    if (known == m_keys->end())
        throw SchluesselNichtDefiniertException(key, *this);
    // The map stores views, so it must hold the key set's text; the caller's may be gone after the
    // call.
    return *known;
}

IdentifierMenge toIdentifierMenge(const std::vector<RtExternalIdentifier>& identifiers) {
    IdentifierMenge menge;
    for (const RtExternalIdentifier& identifier : identifiers)
        menge.push_back(&identifier);
    return menge;
}

MetaSchluessel makeSchluessel(std::initializer_list<std::string_view> keys) {
    return {keys.begin(), keys.end()};
}

} // namespace ombrelrules_45_0
