#pragma once

#include "rules/runtime/data/RtIdentifierTemplate.h"

#include <string_view>

// The text form in which finding texts name fields:
//
//     reference := name "@" layer ("@" layer)* ["->" column] ["#" key]     the first layer is the USB
//     layer     := "e" | "-2" | "-4" | "-6" | number | number "-" number   "e" takes the iteration state's index
//     key       := nothing | '"' literal '"' | reference
//
// A text that does not fit throws boost::bad_lexical_cast.

namespace ombrelrules_45_0 {

/// The result is never relative, whatever the name looks like.
RtIdentifierTemplate parseRtIdentifierTemplate(std::string_view text);

SemanticIndexTemplate parseSemanticIndexTemplate(std::string_view text);

LayerSpec parseLayerSpecText(std::string_view text);

} // namespace ombrelrules_45_0
