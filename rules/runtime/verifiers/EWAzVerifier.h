#pragma once

#include "rules/runtime/verifiers/IFeldtypVordefiniert.h"

namespace ombrelrules_45_0 {

/// The file number of a property's assessed value. It is stored as digits only: the tax office, a digit that
/// tells the kind of number, and the rest. A user types it by the Land's mask, followed by the Land's code:
/// "12-345-67890@BE" is stored as "1112034567890".
///
/// All operations throw std::invalid_argument without definition data; so does convert() for an unknown Land.
class EWAzVerifier final : public SharedVerifier<EWAzVerifier> {
public:
    VerifierFehlerId check(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
    KonvertierungsErgebnis convert(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
    KonvertierungsErgebnis convertBack(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

} // namespace ombrelrules_45_0
