#pragma once

#include "reader/Core/Discovery/Discovery.h"
#include "reader/Core/Discovery/TaxonomyCache.h"
#include "reader/Core/Findings/ResultHandler.h"
#include "reader/Core/Taxonomy/Taxonomy.h"
#include "tests/plugins/quorvel/common/reader/support/Documents.h"
#include "tests/plugins/quorvel/common/reader/support/TestRun.h"

#include <gmock/gmock.h>

namespace tarmeko_7_43::test {

/// What the runs of one reader share.
struct Shared {
    /// The schemas are compiled only if they are sound.
    explicit Shared(const Files& files, bool buildPool = true) { archive.readBuffer(packArchive(files), buildPool); }

    Archive archive;
    TaxonomyCache cache{true};
};

struct DiscoveryRun : TestRun {
    explicit DiscoveryRun(Shared& shared, std::initializer_list<Option> options = {})
        : TestRun(&shared.archive), discovery(shared.cache, shared.archive.getGrammarPool()) {
        for (const Option option : options)
            context.setOption(option, true);
    }

    /// Whether the payload came back validated.
    bool discover(const std::string& payload = envelope(block(instance("")))) {
        return discovery.discoverInstance(payload, ResultHandler(), context) != nullptr;
    }

    const Taxonomy& taxonomy() const { return *context.getTaxonomy(); }
    const Concept* find(std::u16string_view name) const { return taxonomy().getConcept({testNamespace, name}); }

    Discovery discovery;
};

/// An item whose id is its name.
inline std::string item(std::string_view name) {
    return logText("<element id='", name, "' name='", name, "' type='xbrli:stringItemType' abstract='true'",
                   " substitutionGroup='xbrli:item' xbrli:periodType='instant'/>");
}

inline std::string linkbaseRef(std::string_view href, std::string_view role = "urn:role") {
    return logText("<link:linkbaseRef xlink:type='simple' xlink:href='", href, "' xlink:role='", role,
                   "' xlink:arcrole='http://www.w3.org/1999/xlink/properties/linkbase'/>");
}

/// A locator for the element with this id, which is also its label.
inline std::string loc(std::string_view id, std::string_view file = "t.xsd") {
    return logText("<link:loc xlink:type='locator' xlink:label='", id, "' xlink:href='", file, "#", id, "'/>");
}

} // namespace tarmeko_7_43::test
