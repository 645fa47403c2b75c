#pragma once

#include "rules/runtime/verifiers/IFeldtypVordefiniert.h"

#include <string_view>

namespace ombrelrules_45_0 {

/// The table of the predefined types. Names are compared exactly.
class FeldtypVordefiniertFactory {
public:
    enum class Art {
        allgemein,
        /// Issued by the tax administration, so that a pre-filled value is taken without a check.
        amtlich,
        /// The same, and the display setting "KonvertiereSteuernummer" applies to it.
        amtlichKonvertierbar,
    };

    struct Typ {
        std::string_view name;
        const IFeldtypVordefiniert& (*getVerifier)();
        std::string_view errorKey;
        Art art = Art::allgemein;
    };

    /// Null for an unknown name.
    static const Typ* findTyp(std::string_view name);

    /// These two throw std::runtime_error for an unknown name.
    static const Typ& getTyp(std::string_view name);
    static const IFeldtypVordefiniert& getVerifier(std::string_view name) { return getTyp(name).getVerifier(); }
};

} // namespace ombrelrules_45_0
