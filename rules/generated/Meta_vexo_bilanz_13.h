#pragma once

#include "rules/runtime/meta/MetaDatenartVZApp.h"

namespace vexo_bilanz_13 {

/// The meta data of the balance sheet: its versions, groups, fields and characters. May be read from any thread.
class Meta_vexo_bilanz_13 final : public ombrelrules_45_0::IMetaDatenartVZApp {
public:
    static const Meta_vexo_bilanz_13& getInstance();

    /// What describes the rule set as a whole, without building the meta data. "Dezimaltrenner" is a char, the flags
    /// are bool, "VZ" and "MaxAnzahlUSB" are empty, and the rest are std::string. Throws std::runtime_error for a key
    /// that it does not know.
    static boost::any getProperty(std::string_view key);

    /// The typed view of what the keyed operations answer.
    const ombrelrules_45_0::MetaDatenartVZApp& getDatenart() const { return m_datenart; }

    const ombrelrules_45_0::MetaSchluessel& getSchluessel() const override { return m_datenart.getSchluessel(); }
    const std::string& getName() const override { return m_datenart.getName(); }
    const boost::any& getWert(std::string_view key) const override { return m_datenart.getWert(key); }
    boost::any getWertParams(std::string_view key, const ombrelrules_45_0::MetaParameter& parameter) const override {
        return m_datenart.getWertParams(key, parameter);
    }

private:
    Meta_vexo_bilanz_13();

    ombrelrules_45_0::MetaDatenartVZApp m_datenart;
};

} // namespace vexo_bilanz_13
