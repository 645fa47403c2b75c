#pragma once

#include "rules/runtime/boundary/DatenImpl.h"
#include "rules/runtime/boundary/ErgebnisFacade.h"
#include "rules/runtime/boundary/IApplikationsBed.h"
#include "rules/runtime/boundary/IValidatorIntern.h"
#include "rules/runtime/engine/MainValidatorController.h"
#include "tests/rules/runtime/support/Protokoll.h"
#include "tests/rules/runtime/support/Testdatenart.h"

#include <gmock/gmock.h>

#include <functional>

namespace ombrelrules_45_0 {

void PrintTo(Pruefergebnis ergebnis, std::ostream* out);

} // namespace ombrelrules_45_0

namespace ombrelrules_45_0::test {

/// One validation of made-up data, in which the test itself plays the rules.
class Lauf {
public:
    using Regeln = std::function<void(MainValidatorController&)>;

    explicit Lauf(const MetaDatenartVZApp& datenart = bilanz()) : meta(datenart.getMetaDataValidierung()) {}

    /// A field or group as a caller names it: by its path.
    RtExternalIdentifier instance(const std::string& name, Indices indices, std::int32_t usb = noUsb) const;
    Lauf& set(const std::string& name, Indices indices, const std::string& value, std::int32_t usb = noUsb);
    /// The rows 1, 2, ... of a field; an empty text leaves its row out.
    Lauf& column(const std::string& name, const std::vector<std::string>& values);

    /// A full and a partial validation. Both tell whether the rules ran.
    bool checkAll(const Regeln& regeln = [](auto&) {});
    bool check(
        const std::vector<RtExternalIdentifier>& felder, const Regeln& regeln = [](auto&) {});

    std::vector<std::string> ids() const;
    std::vector<std::string> texts() const;

    const IMetaDataValidierung& meta;
    DatenImpl daten;
    ValidierungsModus modus;
    ApplikationsBedingungen bedingungen;
    ErgebnisFacade ergebnis;
    Protokoll log;
    TeilValidierungsFelder patterns; ///< What a partial validation handed to the rules.
};

inline const IterationState firstRow({noUsb, 1, 1});

/// A reference as the rules have them, from its text form: "@-2@1@e".
RtIdentifierTemplate reference(const std::string& name, const std::string& layers = "@-2@1@e");
/// Rows 1 to `last` of a field.
RtIdentifierTemplate rows(const std::string& name, int last = 9999);
/// The same, through a filter that accepts them all.
RtIdentifierTemplate filtered(const RtIdentifierTemplate& reference);

/// "5/2", then "+" if it may be larger and "-" if it may be smaller; or "invalid".
std::string show(const ORXRationalNumber& number);
/// "2024-02-29", with a time of day unless that is midnight, or "none"; then "?" if it is uncertain; or "invalid".
std::string show(const ORXDate& date);

} // namespace ombrelrules_45_0::test
