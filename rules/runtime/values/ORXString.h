#pragma once

#include "rules/runtime/values/ORXValue.h"

#include <compare>
#include <string>
#include <string_view>
#include <utility>

namespace ombrelrules_45_0 {

/// A text value of a rule. Compares by its text alone.
class ORXString final : public ORXValue {
public:
    explicit ORXString(std::string wert, bool unsicher = false, bool ungueltig = false)
        : m_wert(std::move(wert)), m_unsicher(unsicher), m_ungueltig(ungueltig) {}

    /// The value of a field that applies but is empty.
    static ORXString leererString() { return ORXString({}, true, false); }
    /// The value of a field that does not apply.
    static ORXString nichtAnwendbar() { return ORXString({}, false, true); }

    const std::string& getWert() const { return m_wert; }
    bool istUngueltig() const override { return m_ungueltig; }
    bool istUnsicher() const override { return m_unsicher; }
    bool hatWert() const override { return !m_wert.empty(); }

    /// Uncertain only when both parts are.
    ORXString operator+(const ORXString& other) const {
        return ORXString(m_wert + other.m_wert, m_unsicher && other.m_unsicher, m_ungueltig || other.m_ungueltig);
    }
    ORXString operator+(std::string_view text) const { return *this + ORXString(std::string(text), text.empty()); }

    bool operator==(const ORXString& other) const { return m_wert == other.m_wert; }
    std::weak_ordering operator<=>(const ORXString& other) const { return m_wert <=> other.m_wert; }

private:
    std::string m_wert;
    bool m_unsicher;
    bool m_ungueltig;
};

} // namespace ombrelrules_45_0
