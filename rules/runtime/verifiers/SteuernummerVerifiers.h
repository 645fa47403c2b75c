#pragma once

#include "rules/runtime/verifiers/IFeldtypVordefiniert.h"

#include <cstdint>
#include <string_view>

namespace ombrelrules_45_0 {

/// A tax number. It is stored in the federal form, "9181081508155": the tax office, a 0, the district, a serial
/// number and the check digit. A user types it as the Land writes it, followed by the first two digits of the
/// office: "181/815/08155@91".
///
/// Without definition data only the form is checked, and the conversions throw std::runtime_error.
/// So do convert() for a text without '@', and check() when the definition data are damaged.
class SteuernummerVerifier final : public SharedVerifier<SteuernummerVerifier> {
public:
    VerifierFehlerId check(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
    KonvertierungsErgebnis convert(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
    KonvertierungsErgebnis convertBack(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;

    /// Checks the district, the Land's barred numbers and the check digit of a number in the federal form.
    static VerifierFehlerId pruefeSteuernummer(std::string_view nummer, std::int32_t finanzamt,
                                               const IDefdatenSteuernummer& defdaten);
};

/// A tax number that begins with "91160". Without definition data, any text.
class BundessteuernummerVerifier final : public SharedVerifier<BundessteuernummerVerifier> {
public:
    VerifierFehlerId check(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

/// Fills the last digits of a tax office's number up to four with the leading digits of its Land's.
std::string bildeBundesfinanzamtsnummer(std::int32_t land, const std::string& amt);

} // namespace ombrelrules_45_0
