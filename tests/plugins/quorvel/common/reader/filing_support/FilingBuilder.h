#pragma once

#include "reader/Core/TaxonomyInfo/Modules.h"
#include "reader/Core/TaxonomyInfo/TaxonomyVersion.h"
#include "tests/plugins/quorvel/common/reader/filing_support/FilingItems.h"

#include <cstdint>

namespace tarmeko_7_43::test {

/// Writes a payload on the sample taxonomy. It starts as a sound filing, of which a test changes what it is about:
///
///     FilingBuilder().set(choice::reportStatus("V")).remove("bs.ass.fixAss").xml()
///
/// The base is the final tax balance sheet (AO) of a GmbH for 2022, with the special standard K. It shows 26000.00 in
/// cash against 25000.00 of capital and 1000.00 of net income, and has a fixed-asset schedule of nil facts.
class FilingBuilder {
public:
    /// Any entry point but the fiscal ones of gaap-ci and bra starts without a balance sheet and an income statement.
    /// The special standard is one that fits the module.
    explicit FilingBuilder(EntryPoint entryPoint = EntryPoint::gaapFiscal,
                           TaxonomyVersion version = TaxonomyVersion::v6_6);

    /// Takes the place of the first top-level fact of that name and context, or else adds the fact.
    FilingBuilder& set(Item item);
    /// Adds a top-level fact after all others.
    FilingBuilder& add(Item item);
    /// Removes all facts of that name, at any depth. Throws `std::invalid_argument` if there is none.
    FilingBuilder& remove(std::string_view name);
    /// Adds a child to the first top-level tuple of that name, which must exist.
    FilingBuilder& addTo(std::string_view tupleName, Item child);

    /// Announces one more report element, such as "SGE".
    FilingBuilder& announce(std::string_view reportElement);
    /// Makes the filing a commercial balance sheet (HGBM) with these transfer entries.
    FilingBuilder& transfer(std::vector<Item> entries);

    /// Declares a context, also if no fact uses it. It takes the place of any other of its id.
    FilingBuilder& declare(Setting context);
    /// Puts XML at the end of the instance: a unit, a footnote link, or a fact that an `Item` cannot express.
    FilingBuilder& addXml(std::string_view content);

    /// The payload, and its `xbrl` element alone. Each fact starts a line, without indentation.
    std::string xml() const;
    std::string instanceXml() const;
    /// The line of the payload on which the first fact of that name starts.
    std::uint64_t lineOf(std::string_view name) const;

private:
    void addGeneralInformation();
    void addStatements();
    void addAssetsComparison();

    EntryPoint m_entryPoint;
    TaxonomyVersion m_version;
    std::vector<Setting> m_declaredContexts;
    std::vector<Item> m_items;
    std::string m_extraXml;
};

} // namespace tarmeko_7_43::test
