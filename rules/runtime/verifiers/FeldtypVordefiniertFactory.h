#pragma once

#include "rules/runtime/verifiers/IFeldtypVordefiniert.h"

#include <string_view>

namespace ombrelrules_45_0 {

/// The table of the predefined types. Names are compared exactly.
class FeldtypVordefiniertFactory {
public:
    struct Typ {
        std::string_view name;
        const IFeldtypVordefiniert& (*getVerifier)();
        std::string_view errorKey;
        /// Pre-filled values are taken without a check.
        bool vorbelegtOhnePruefung = false;
        /// The display setting "KonvertiereSteuernummer" applies.
        bool konvertierbar = false;
    };

    /// Null for an unknown name.
    static const Typ* findTyp(std::string_view name);

    /// These two throw std::runtime_error for an unknown name.
    static const Typ& getTyp(std::string_view name);
    static const IFeldtypVordefiniert& getVerifier(std::string_view name) { return getTyp(name).getVerifier(); }
};

} // namespace ombrelrules_45_0
