/*
 * Maps the keys of repeating groups to their repetitions, and finds index fields that should
 * receive a default. Each stored value passes through `addField`, which records a key if the field
 * is an index field and, if the meta data have index fields at all, the repetition in which the
 * value lies. Lookups use the first record, while `getMissingIndexFieldDefaults` compares both at
 * the end. Keys are normalised on storing and on lookup, and the two must stay in step or equal
 * numbers would no longer meet.
 */
#include "rules/runtime/data/GroupIndex.h"

#include "rules/runtime/data/StoredValue.h"
#include "rules/runtime/data/SubVector.h"
#include "rules/runtime/meta/IMetaDataValidierung.h"
#include "rules/runtime/meta/MetaFeld.h"
#include "rules/runtime/meta/Pfade.h"
#include "rules/runtime/text/Paths.h"

namespace ombrelrules_45_0 {
namespace {

// Drops the repetition and the row, so {2, 5, 1} gives {2}. The size test keeps the unsigned
// subtraction from wrapping around.
Indices prefixOf(const RtInternalIdentifier& identifier) {
    const Indices& indices = identifier.getIndices();
    return indices.size() < 2 ? Indices() : subVector(indices, 0, indices.size() - 2);
}

} // namespace

void GroupIndex::addField(const RtInternalIdentifier& identifier, const std::string& value) {
    if (m_meta.istIndexFeld(identifier.getName()))
        addSemanticKey(identifier, value);
    if (m_meta.hatIndexFelder())
        addGroupPresence(identifier);
}

void GroupIndex::addSemanticKey(const RtInternalIdentifier& identifier, const std::string& value) {
    const Indices& indices = identifier.getIndices();
    if (indices.size() < 2)
        return;
    const Place group(getElternpfad(m_meta.getPfadName(identifier.getName())), prefixOf(identifier));
    m_keysOfGroups[group][normalizeKey(identifier.getName(), value)] = indices[indices.size() - 2];
}

void GroupIndex::addGroupPresence(const RtInternalIdentifier& identifier) {
    const std::string& path = m_meta.getPfadName(identifier.getName());
    // The name may denote a container itself. Otherwise the search for index fields starts at the
    // container around the field.
    const std::string container = m_meta.istContainerDefiniert(path) ? path : std::string(getElternpfad(path));
    const Indices& indices = identifier.getIndices();
    for (const std::string& indexField : indexFieldPaths(container)) {
        // The index field "/A/B/K" has three slashes, so its group B repeats at layer 1. An
        // instance with indices {2, 5, 1} then notes repetition 5 under prefix {2}. For a path
        // with a single slash the unsigned result wraps to a huge number, which the next test
        // filters out.
        const std::size_t groupLayer = countSlashes(indexField) - 2;
        if (groupLayer < indices.size())
            m_repetitionsAroundIndexFields[{indexField, subVector(indices, 0, groupLayer)}].insert(indices[groupLayer]);
    }
}

void GroupIndex::addFieldToGroupIndex(const RtInternalIdentifier& identifier) {
    m_unusableIndexFields.emplace(identifier.getName(), prefixOf(identifier));
}

bool GroupIndex::containsPrefix(const RtInternalIdentifier& identifier) const {
    return m_unusableIndexFields.contains({identifier.getName(), prefixOf(identifier)});
}

std::int32_t GroupIndex::lookupSemanticIndex(std::string_view groupPath, const Indices& prefix,
                                             const std::string& value) const {
    const RepetitionByKey* keys = findSemanticKeys(groupPath, prefix);
    if (!keys)
        return noRepetitionFound;
    const auto& indexFields = m_meta.getIndexFelder(groupPath);
    // The format of the key is clear only if the group has exactly one index field. Otherwise the
    // value is compared as it stands.
    const auto found =
        keys->find(indexFields.size() == 1 ? normalizeKey(indexFields[0]->getUniqueName(), value) : value);
    return found == keys->end() ? noRepetitionFound : found->second;
}

const GroupIndex::RepetitionByKey* GroupIndex::findSemanticKeys(std::string_view groupPath,
                                                                const Indices& prefix) const {
    const auto found = m_keysOfGroups.find(Place(groupPath, prefix));
    return found == m_keysOfGroups.end() ? nullptr : &found->second;
}

std::string GroupIndex::normalizeKey(std::string_view fieldName, const std::string& value) const {
    if (value.empty() || !isNumberFormat(m_meta.getFormatDefinition(fieldName)))
        return value;

    const bool negative = value.starts_with('-');
    std::string digits = value.substr(negative ? 1 : 0);
    // If there are only zeros, `find_first_not_of` returns npos and the whole text is erased,
    // which the test for empty digits later turns into "0".
    digits.erase(0, digits.find_first_not_of('0'));
    // Trailing zeros may go only behind a decimal separator, or 100 would become 1. With a comma
    // as separator, "-007,50" becomes "-7,5", and "0,00" shrinks to nothing and ends as "0".
    if (const char separator = m_meta.getDezimaltrenner(); digits.find(separator) != std::string::npos) {
        digits.erase(digits.find_last_not_of('0') + 1);
        digits.erase(digits.find_last_not_of(separator) + 1);
    }
    // The sign is dropped as well, so "-0" and "0" are the same key.
    if (digits.empty())
        return "0";
    return negative ? '-' + digits : digits;
}

const std::set<std::string>& GroupIndex::indexFieldPaths(const std::string& containerPath) {
    // The entry is made before the recursion, whose own insertions leave `paths` valid because map
    // nodes do not move. The empty path gets an empty set and ends the recursion.
    const auto [entry, isNew] = m_indexFieldPaths.try_emplace(containerPath);
    std::set<std::string>& paths = entry->second;
    if (isNew && !containerPath.empty()) {
        paths = indexFieldPaths(std::string(getElternpfad(containerPath)));
        for (const MetaFeld* indexField : m_meta.getIndexFelder(containerPath))
            paths.insert(indexField->getPfadName());
    }
    return paths;
}

std::set<RtInternalIdentifier> GroupIndex::getMissingIndexFieldDefaults() {
    std::set<RtInternalIdentifier> missing;
    // Taking the map out of the member leaves it empty for the next call and keeps the entries
    // alive for the loop.
    for (const auto& [place, repetitions] : std::exchange(m_repetitionsAroundIndexFields, {})) {
        const auto& [path, prefix] = place;
        const std::string& name = m_meta.getUniqueName(path);
        // With several repetitions it would be unclear which one the default belongs to, and an
        // existing key under the prefix rules it out. A field that is explicitly mandatory gets no
        // default either.
        if (repetitions.size() != 1 || findSemanticKeys(getElternpfad(path), prefix) ||
            getDefaultValue(m_meta, name).empty() || m_meta.istExplizitPflicht(name))
            continue;
        Indices indices = prefix;
        // Prefix {2} with the single repetition 5 gives {2, 5, 1}, the first row of the index
        // field.
        indices.insert(indices.end(), {*repetitions.begin(), 1});
        missing.emplace(name, std::move(indices), noUsb);
    }
    m_indexFieldPaths.clear();
    return missing;
}

std::string getDefaultValue(const IMetaDataValidierung& meta, std::string_view fieldName) {
    // The pointer form of `any_cast` yields null for an absent value or another type instead of
    // throwing, and both count as no default.
    const auto* value = boost::any_cast<std::string>(&meta.getMetaFeld(fieldName).getWert(IMetaFeld::KEY_SValue));
    return value ? *value : std::string();
}

} // namespace ombrelrules_45_0
