#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace ombrelrules_45_0 {

class IMetaEntity;

/// An entity was asked for a key that it does not have.
class SchluesselNichtDefiniertException : public std::runtime_error {
public:
    SchluesselNichtDefiniertException(std::string_view key, const IMetaEntity& entity)
        : std::runtime_error("Unbekannter Schluessel '" + std::string(key) +
                             "' beim Zugriff auf die Metadatenschnittstelle."),
          m_key(key), m_entity(&entity) {}

    const std::string& getSchluessel() const { return m_key; }
    const IMetaEntity& getEntity() const { return *m_entity; }

private:
    std::string m_key;
    const IMetaEntity* m_entity;
};

} // namespace ombrelrules_45_0
