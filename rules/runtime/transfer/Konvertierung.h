#pragma once

#include "rules/runtime/formats/Konvertierungsart.h"

#include <string>

namespace ombrelrules_45_0 {

/// One requested change to a value.
struct Konvertierung {
    Konvertierungsart art = Konvertierungsart::NONE;
    /// The constant of KONSTANTE_ZUORDNUNG.
    std::string parameter{};
    /// A number that comes out negative becomes zero.
    bool negativAlsNull = false;
};

} // namespace ombrelrules_45_0
