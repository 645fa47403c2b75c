#pragma once

#include "rules/runtime/boundary/IQZValidator.h"

namespace vexo_bilanz_13 {

/// The entry to the plausibility rules of the balance sheet. Safe to call from any thread. The meta data and the
/// rules are built at their first use, once for the process.
///
/// Data and findings name a field by its path, such as "/Kontext/hgb/gaap:bs.ass", with the indices {1, row} and no
/// USB. An exception that ends a run is logged as an error and thrown on. With debug logging on, each run is also
/// logged as a test case.
class QZValidator_vexo_bilanz_13 final : public ombrelrules_45_0::IQZValidator {
public:
    void checkAll(const ombrelrules_45_0::IDaten& daten, const ombrelrules_45_0::ApplikationsBedingungen& bedingungen,
                  ombrelrules_45_0::IErgebnis& ergebnis, const ombrelrules_45_0::ValidierungsModus& modus,
                  ombrelrules_45_0::ILogger& logger) const override;

    void check(const ombrelrules_45_0::IDaten& daten, const ombrelrules_45_0::IdentifierMenge& felder,
               const ombrelrules_45_0::ApplikationsBedingungen& bedingungen, ombrelrules_45_0::IErgebnis& ergebnis,
               const ombrelrules_45_0::ValidierungsModus& modus, ombrelrules_45_0::ILogger& logger) const override;

    const ombrelrules_45_0::IMetaDatenartVZApp* getMeta() const override;

    /// See Meta_vexo_bilanz_13::getProperty.
    boost::any getProperty(std::string_view key) const override;
};

} // namespace vexo_bilanz_13
