#include "rules/runtime/engine/WholeGroups.h"

#include "rules/runtime/boundary/Wildcards.h"
#include "rules/runtime/data/IdentifierResolution.h"
#include "rules/runtime/meta/IMetaDataValidierung.h"

#include <algorithm>

namespace ombrelrules_45_0 {
namespace {

using Instances = std::set<RtInternalIdentifier>;
/// For each instance of one group, those of its fields and sub-groups that were named.
using NamedMembers = std::map<RtInternalIdentifier, Instances>;

bool namesEveryMember(const Instances& named, const std::set<std::string>& members) {
    return std::ranges::all_of(members, [&](const std::string& member) {
        return std::ranges::count(named, member, &RtInternalIdentifier::getName) > 0;
    });
}

/// The parts of the candidates, which may hold wildcards, in which one of `members` lies.
Instances narrowTo(const Instances& candidates, const Instances& members) {
    Instances narrowed;
    for (const RtInternalIdentifier& candidate : candidates) {
        for (const RtInternalIdentifier& member : members) {
            if (auto completed = completeFromIdentifier(candidate, member))
                narrowed.insert(std::move(*completed));
        }
    }
    return narrowed;
}

/// An instance is whole when all members were named in it, or when it takes patterns that overlap in it to name them.
Instances selectWhole(const NamedMembers& instances, const std::set<std::string>& members) {
    Instances whole;
    Instances candidates;
    std::map<std::string, Instances> scattered;
    for (const auto& [instance, named] : instances) {
        if (namesEveryMember(named, members)) {
            whole.insert(instance);
            continue;
        }
        candidates.insert(instance);
        for (const RtInternalIdentifier& member : named)
            scattered[member.getName()].insert(member);
    }
    for (const std::string& member : members)
        candidates = narrowTo(candidates, scattered[member]);
    whole.merge(candidates);
    return whole;
}

/// Replaces the repetitions 1 to `maxIndex` by one wildcard where they are all there, and drops those beyond.
Instances compress(Instances instances, std::int32_t maxIndex) {
    if (instances.size() < 2 || maxIndex == 1)
        return instances;

    Instances compressed;
    std::map<Indices, Instances> siblings;
    for (const RtInternalIdentifier& instance : instances) {
        Indices everyRepetition = instance.getIndices();
        const std::int32_t repetition = std::exchange(everyRepetition.back(), anyIndex);
        if (repetition == anyIndex)
            compressed.insert(instance);
        else if (repetition <= maxIndex)
            siblings[everyRepetition].insert(instance);
    }
    for (auto& [everyRepetition, repetitions] : siblings) {
        if (std::ssize(repetitions) < maxIndex)
            compressed.merge(repetitions);
        else
            compressed.emplace(repetitions.begin()->getName(), everyRepetition, noUsb);
    }
    return compressed;
}

} // namespace

RelevanceIndex findWholeGroups(const std::set<RtInternalIdentifier>& fields, const IMetaDataValidierung& meta) {
    // A group's path sorts behind that of the group around it. Taken from the back, each group has heard from all its
    // sub-groups when its turn comes.
    std::map<std::string, NamedMembers> pending;
    const auto nameInItsGroup = [&](const RtInternalIdentifier& member) {
        if (const auto group = getParentGroupIdentifier(member, meta))
            pending[group->getName()][*group].insert(member);
    };
    std::ranges::for_each(fields, nameInItsGroup);

    RelevanceIndex whole;
    while (!pending.empty()) {
        const auto group = pending.extract(std::prev(pending.end()));
        const std::int32_t maxIndex = meta.getMaxIndicesContainer(group.key()).back();
        for (const auto& instance : compress(selectWhole(group.mapped(), meta.getInhaltNamen(group.key())), maxIndex)) {
            whole.add(instance);
            if (letzterIndex(instance) == anyIndex || (maxIndex == 1 && letzterIndex(instance) == 1))
                nameInItsGroup(instance);
        }
    }
    return whole;
}

} // namespace ombrelrules_45_0
