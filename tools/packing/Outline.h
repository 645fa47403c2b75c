#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vexo::packing {

/// What packing needs to know about a document.
struct Outline {
    enum class Kind { schema, linkbase, other };

    /// Another document, by its location or, where that is empty, by its target namespace.
    struct Reference {
        std::u16string location;
        std::u16string targetNamespace;
    };

    Kind kind = Kind::other;
    std::u16string targetNamespace;
    /// Those that discovery follows when it validates a filing.
    std::vector<Reference> references;
    /// Empty unless the document is not well-formed. The outline then covers what comes before the fault.
    std::string fault;
};

/// Reads no other document.
Outline outlineOf(std::string_view bytes);

} // namespace vexo::packing
