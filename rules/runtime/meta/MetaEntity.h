#pragma once

#include "rules/runtime/boundary/RtExternalIdentifier.h"
#include "rules/runtime/meta/IMetaEntity.h"

#include <initializer_list>

namespace ombrelrules_45_0 {

/// Values under a fixed set of keys: the store behind every keyed view.
class MetaEntity final : public IMetaEntity {
public:
    /// All entities of a kind share their keys, which must outlive them.
    explicit MetaEntity(const MetaSchluessel& keys) : m_keys(&keys) {}
    explicit MetaEntity(MetaSchluessel&&) = delete;

    const MetaSchluessel& getSchluessel() const override { return *m_keys; }
    const std::string& getName() const override;
    const boost::any& getWert(std::string_view key) const override;

    /// Looks up the one parameter, a std::string, in the annotations stored under the key.
    /// Empty when there is no such annotation.
    boost::any getWertParams(std::string_view key, const MetaParameter& parameter) const;

    /// Replaces the key's value. Throws SchluesselNichtDefiniertException for a foreign key.
    void setWert(std::string_view key, boost::any value);

    /// Stores the value unless it is empty.
    template <class T>
    void setWertUnlessEmpty(std::string_view key, const T& value) {
        if (!value.empty())
            setWert(key, value);
    }

    /// Throws boost::bad_any_cast when the key holds no T.
    template <class T>
    const T& get(std::string_view key) const {
        return boost::any_cast<const T&>(getWert(key));
    }

private:
    /// Gives the key's text as the key set holds it.
    std::string_view pruefeSchluessel(std::string_view key) const;

    const MetaSchluessel* m_keys;
    std::map<std::string_view, boost::any> m_values;
};

/// The identifiers as a keyed view hands them out.
IdentifierMenge toIdentifierMenge(const std::vector<RtExternalIdentifier>& identifiers);

/// The keys of one kind of entity, to be kept in a static.
MetaSchluessel makeSchluessel(std::initializer_list<std::string_view> keys);

} // namespace ombrelrules_45_0
