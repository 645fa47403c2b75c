#pragma once

#include "reader/Core/Text/StandardUris.h"
#include "tests/plugins/quorvel/common/reader/Core/Discovery/support/DiscoveryRun.h"

/// Small taxonomies for tests. Concepts are named by one capital letter, which is also their id and their label.
namespace tarmeko_7_43::test {

/// A declaration for each letter of `names`.
std::string declare(std::string_view names, std::string_view attributes, std::string_view content = {});
/// Monetary items for an instant.
std::string items(std::string_view names, std::string_view attributes = {});
/// Tuples of the concepts in `children`.
std::string tuples(std::string_view names, std::string_view children, std::string_view attributes = {});
std::string hypercubes(std::string_view names);
std::string dimensions(std::string_view names, std::string_view attributes = {});

/// An arc for each pair of labels in `ends`, as in "AB BC". The arcrole decides the element.
std::string arcs(std::u16string_view arcrole, std::string_view ends, std::string_view attributes = {});
/// A `label` or `reference`.
std::string resource(std::string_view element, std::string_view label, std::u16string_view role);
/// A link with a locator for each capital letter that its arcs use.
std::string link(std::string_view element, const std::string& content, std::u16string_view role = roles::link);

/// A definition whose id is the URI's last letter; `usedOn` are local names.
std::string roleType(std::string_view uri, std::initializer_list<std::string_view> usedOn);
std::string arcroleType(std::string_view uri, std::string_view cyclesAllowed,
                        std::string_view usedOn = "definitionArc");
/// `kind` is "role" or "arcrole".
std::string refTo(std::string_view kind, std::string_view uri, std::string_view href);

struct Draft {
    std::string declarations; ///< Of t.xsd.
    std::string links;        ///< Of l.xml, which also refers to the dimensional arcroles.
    std::string appinfo;      ///< Of t.xsd, after its reference to l.xml.
    Files otherFiles;
    bool asFiling = false;
    std::u16string targetNamespace{testNamespace};
};

/// The taxonomy that discovery makes of a draft, with its dimensions. The documents need not be valid.
class TestTaxonomy {
public:
    explicit TestTaxonomy(const Draft& draft);

    const Taxonomy& get() const { return run.taxonomy(); }
    const Concept& operator[](char name) const;
    const Network& network(std::u16string_view arcrole) const;

private:
    Shared m_shared;
    std::u16string m_namespace;

public:
    DiscoveryRun run;
};

/// The names of the objects, run together.
std::string namesOf(const auto& objects) {
    std::string names;
    for (const auto* object : objects)
        names += toUtf8(object->getName());
    return names;
}

} // namespace tarmeko_7_43::test
