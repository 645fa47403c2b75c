#pragma once

#include "rules/runtime/verifiers/IFeldtypVordefiniert.h"
#include "rules/runtime/verifiers/Typnamen.h"
#include "rules/runtime/verifiers/VerifierErgebnis.h"

namespace ombrelrules_45_0 {

/// A predefined type as a format uses it. Immutable.
///
/// Any name can be given. One that is no `typname` makes each operation that needs the type throw std::runtime_error.
class VordefinierterFeldtyp {
public:
    explicit VordefinierterFeldtyp(std::string name) : m_name(std::move(name)) {}

    const std::string& getName() const { return m_name; }

    /// The key under which the verifier's answer is reported; never empty.
    std::string_view getErrorKey(VerifierFehlerId id) const;

    /// The verifier's answer for a value in its stored form.
    VerifierErgebnis pruefeWert(const std::string& wert, const IDefdatenSteuernummer* defdaten) const;

    /// The same for a value as it is displayed. There are two verdicts instead: a value that cannot be converted
    /// is reported and invalid, and in pre-filled data the types that rest on tax-office data are valid.
    VerifierErgebnis validiere(const FormatCheckContext& context) const;

    /// To the displayed form when `zurAnzeige`, else to the stored form. Only tax numbers and file numbers
    /// change, and only when the configuration asks for it.
    KonvertierungsErgebnis konvertiere(const std::string& wert, const DarstellungsKonfiguration& konfiguration,
                                       bool zurAnzeige, const IDefdatenSteuernummer* defdaten) const;

private:
    std::string m_name;
};

} // namespace ombrelrules_45_0
