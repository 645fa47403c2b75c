#pragma once

#include "rules/runtime/boundary/RtInternalIdentifier.h"

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace ombrelrules_45_0 {

class IMetaDataValidierung;

/// Finds the repetition of a group by its key, which is the value of the group's index field.
///
/// The last index of a field instance is its row, the one before is the repetition of its group, and all others are
/// the prefix under which that group repeats. Instances with fewer than two indices lie in no such group.
class GroupIndex {
public:
    using RepetitionByKey = std::map<std::string, std::int32_t, std::less<>>;

    explicit GroupIndex(const IMetaDataValidierung& meta) : m_meta(meta) {}

    /// To be called for every stored value. Of two repetitions with the same key the later one counts.
    void addField(const RtInternalIdentifier& identifier, const std::string& value);

    /// Notes an index field whose value is unusable, so that a key may be missing under its prefix.
    void addFieldToGroupIndex(const RtInternalIdentifier& identifier);
    bool containsPrefix(const RtInternalIdentifier& identifier) const;

    /// The repetition whose key is `value`, or `noRepetitionFound`.
    std::int32_t lookupSemanticIndex(std::string_view groupPath, const Indices& prefix, const std::string& value) const;
    /// Null when no repetition under this prefix has a key.
    const RepetitionByKey* findSemanticKeys(std::string_view groupPath, const Indices& prefix) const;

    /// One spelling for all values of a number field that are the same number. Other values are their own key.
    std::string normalizeKey(std::string_view fieldName, const std::string& value) const;

    /// The paths of the index fields of a container and of all containers around it.
    const std::set<std::string>& indexFieldPaths(const std::string& containerPath);

    /// The index fields that are to get their default value: those of groups with one repetition and no key.
    /// To be called once, when all values are stored; a second call finds none.
    std::set<RtInternalIdentifier> getMissingIndexFieldDefaults();

private:
    /// A name or path, and the indices under which it repeats.
    using Place = std::pair<std::string, Indices>;

    void addSemanticKey(const RtInternalIdentifier& identifier, const std::string& value);
    void addGroupPresence(const RtInternalIdentifier& identifier);

    const IMetaDataValidierung& m_meta;
    std::map<Place, RepetitionByKey> m_keysOfGroups;
    std::map<Place, std::set<std::int32_t>> m_repetitionsAroundIndexFields;
    std::map<std::string, std::set<std::string>> m_indexFieldPaths;
    std::set<Place> m_unusableIndexFields;
};

/// The value that an index field has when the data give none, in the internal form; empty when it has no default.
std::string getDefaultValue(const IMetaDataValidierung& meta, std::string_view fieldName);

} // namespace ombrelrules_45_0
