#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace ombrelrules_45_0 {

/// A failure that names the rule set in which it happened.
class OmbrelRulesException : public std::runtime_error {
public:
    OmbrelRulesException(std::string anwendung, std::string version, std::string datenart, const std::string& meldung)
        : std::runtime_error(meldung), m_anwendung(std::move(anwendung)), m_version(std::move(version)),
          m_datenart(std::move(datenart)) {}

    const std::string& getAnwendung() const { return m_anwendung; }
    const std::string& getVersion() const { return m_version; }
    const std::string& getDatenart() const { return m_datenart; }
    virtual std::string getMeldung() const { return what(); }

private:
    std::string m_anwendung;
    std::string m_version;
    std::string m_datenart;
};

/// A validation could not be carried out as asked.
class ValidatorException : public OmbrelRulesException {
public:
    using OmbrelRulesException::OmbrelRulesException;
};

} // namespace ombrelrules_45_0
