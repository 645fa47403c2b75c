/*
 * Turns the schema addresses of a filing into tables and answers lookups from them.
 * `createFromSchemaRefs` recognises the pair of addresses, sets entry point, date and version, and
 * then fills the tables that depend on these. Lookups by code share `findOrEmpty`, so a code
 * without an entry gives an empty value.
 */
#include "reader/Core/TaxonomyInfo/TaxonomyInfo.h"

#include <algorithm>

namespace tarmeko_7_43 {
namespace {

template <class Key, class Value>
const Value& findOrEmpty(const std::map<Key, Value>& table, Key key) {
    // One object for each pair of key and value types, shared by all instances. It is static
    // because the caller gets a reference to it.
    static const Value empty;
    const auto entry = table.find(key);
    return entry != table.end() ? entry->second : empty;
}

/// The statement module's entry point, if the addresses are those of a filing.
RecognisedEntryPoint recogniseFiling(std::span<const std::u16string> hrefs) {
    if (hrefs.size() != 2)
        return {};
    RecognisedEntryPoint general = recogniseEntryPoint(hrefs[0]);
    RecognisedEntryPoint statement = recogniseEntryPoint(hrefs[1]);
    // The addresses may come in either order. If both are gcd, the swap does not help and `isPair`
    // is false.
    if (statement.kind == EntryPoint::gcd)
        std::swap(general, statement);

    // With two dates, the checks would look for one module's concepts in the wrong namespace and find nothing amiss.
    const bool isPair = general.kind == EntryPoint::gcd && statement.kind != EntryPoint::gcd;
    return isPair && general.date == statement.date ? statement : RecognisedEntryPoint{};
}

} // namespace

std::u16string TaxonomyInfo::buildTaxonomyId(std::span<const std::u16string> hrefs) {
    std::vector<std::u16string_view> sorted(hrefs.begin(), hrefs.end());
    // Makes the id independent of the order of the addresses: "b", "a" gives "a|b". Duplicates
    // stay.
    std::ranges::sort(sorted);

    std::u16string id;
    std::u16string_view separator;
    for (const std::u16string_view href : sorted) {
        id.append(separator).append(href);
        separator = u"|";
    }
    return id;
}

TaxonomyInfo TaxonomyInfo::createFromSchemaRefs(std::u16string_view taxonomyId, std::span<const std::u16string> hrefs) {
    const auto [entryPoint, date] = recogniseFiling(hrefs);
    // The given id is dropped here, so `isDefault` holds for the result.
    if (entryPoint == EntryPoint::none)
        return {};

    TaxonomyInfo info(taxonomyId);
    info.m_entryPoint = entryPoint;
    info.m_date = date;
    info.setVersionByDate(date);
    for (const Module module : {Module::gcd, Module::gaap, Module::bra, Module::fi, Module::ins, Module::pi})
        info.m_namespaces[module] = makeModuleNamespace(module, date);

    // Concepts must come before report elements, whose rows read concept names. The last two steps
    // also choose by the entry point and version set above.
    info.fillConcepts();
    info.fillConceptGroups();
    info.fillNetworks();
    info.fillTransferRecords();
    info.fillReportElements();
    return info;
}

bool TaxonomyInfo::isMicroBilG() const {
    return m_entryPoint == EntryPoint::gaapMicroBilG || m_entryPoint == EntryPoint::braMicroBilG;
}

bool TaxonomyInfo::getModuleFlag() const {
    // For fi, 6.3 gives false and 6.4 true. The undefined version gives true, as it compares later
    // than 6.4.
    if (m_entryPoint == EntryPoint::fi || m_entryPoint == EntryPoint::pi)
        return m_version >= TaxonomyVersion::v6_4;
    return m_entryPoint != EntryPoint::ins;
}

const std::u16string& TaxonomyInfo::getModuleNamespace(Module module) const {
    return findOrEmpty(m_namespaces, module);
}

std::u16string TaxonomyInfo::getEntryPointAddress(EntryPoint entryPoint) const {
    // Uses the date as recognised, so a date of no known version still gives an address.
    return m_date.empty() ? std::u16string() : makeEntryPointAddress(entryPoint, m_date);
}

const QualifiedName& TaxonomyInfo::getConceptName(ConceptCode code) const {
    return findOrEmpty(m_conceptNames, code);
}

const QualifiedName& TaxonomyInfo::getDimensionConcept(DimensionCode code) const {
    return findOrEmpty(m_dimensionConcepts, code);
}

const std::set<QualifiedName>& TaxonomyInfo::getConceptGroup(ConceptGroupCode code) const {
    return findOrEmpty(m_conceptGroups, code);
}

const NetworkId& TaxonomyInfo::getNetworkId(NetworkCode code) const {
    return findOrEmpty(m_networkIds, code);
}

} // namespace tarmeko_7_43
