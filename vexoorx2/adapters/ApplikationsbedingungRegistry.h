#pragma once

#include "vexoorx2/adapters/OrxApplikationsbedingung.h"

namespace vexo::orx2 {

/// Owns the conditions that a rule set may ask the application about.
class ApplikationsbedingungRegistry {
public:
    /// A name that is taken passes to the new condition. The old one stays, and still gets each context.
    void add(const std::string& name, std::unique_ptr<OrxApplikationsbedingung> bedingung) {
        m_byName[name] = m_owned.emplace_back(std::move(bedingung)).get();
    }

    const rules::ApplikationsBedingungen& getBedingungen() const { return m_byName; }

    void setKontext(const OrxApplikationsbedingung::Kontext& kontext) {
        for (const auto& bedingung : m_owned)
            bedingung->setKontext(kontext);
    }

private:
    std::vector<std::unique_ptr<OrxApplikationsbedingung>> m_owned;
    rules::ApplikationsBedingungen m_byName;
};

} // namespace vexo::orx2
