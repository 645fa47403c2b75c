#pragma once

#include "rules/runtime/checking/VerifierFehlerId.h"

#include <string>

namespace ombrelrules_45_0 {

class IDefdatenSteuernummer;

struct KonvertierungsErgebnis {
    /// The converted value; on failure, the value as it came.
    std::string wert;
    /// Why the conversion failed; empty when it did not.
    std::string meldung;
};

/// The verifier of one predefined field type. It keeps no state and serves any thread.
///
/// No verifier strips blanks. `defdaten` may be null; a verifier that needs them says what it does without.
class IFeldtypVordefiniert {
public:
    virtual ~IFeldtypVordefiniert() = default;

    /// Judges a value in its stored form.
    virtual VerifierFehlerId check(const std::string& wert, const IDefdatenSteuernummer* defdaten) const = 0;

    /// From the form that a user types to the stored form. For most types they are the same.
    virtual KonvertierungsErgebnis convert(const std::string& wert, const IDefdatenSteuernummer*) const {
        return {wert, {}};
    }

    /// From the stored form to the one that a user types.
    virtual KonvertierungsErgebnis convertBack(const std::string& wert, const IDefdatenSteuernummer*) const {
        return {wert, {}};
    }
};

/// The base of a verifier, which gives it its one shared instance.
template <class Verifier>
class SharedVerifier : public IFeldtypVordefiniert {
public:
    static const IFeldtypVordefiniert& getInstance() {
        static const Verifier instance;
        return instance;
    }
};

} // namespace ombrelrules_45_0
