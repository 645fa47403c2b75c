/*
 * Decides whether a field instance applies. For an identifier with a semantic index,
 * `isInstanceRelevant` puts the field that supplies the key, the key field and the resolved
 * instance through `isPlainInstanceRelevant`, and stops at the first that fails. The plain test
 * looks at the store's exclusions first and, in a partial check, at what was asked for.
 */
#include "rules/runtime/data/Relevance.h"

#include "rules/runtime/data/FeldWerte.h"

#include <algorithm>

namespace ombrelrules_45_0 {

bool isInstanceRelevant(const RtInternalIdentifier& identifier, const FeldWerte& store, bool withModellDV) {
    const auto isRelevant = [&](const RtInternalIdentifier& instance) {
        return isPlainInstanceRelevant(instance, store, withModellDV);
    };
    const SemanticIndexSpec& spec = identifier.getSemanticIndexSpec();
    if (spec.isNone())
        return isRelevant(identifier);
    if (spec.isField() && !isRelevant(*spec.getField()))
        return false;

    const RtInternalIdentifier keyField = store.resolveSemanticIndex(store.keyFieldIdentifier(identifier));
    if (!isRelevant(keyField))
        return false;
    const RtInternalIdentifier resolved = store.resolveSemanticIndex(identifier);
    // If the absence of the key is certain, the instance is still tested below, with
    // `noRepetitionFound` among its indices.
    if (hasUnresolvedSemanticIndex(resolved) && missingKeyMeansIrrelevant(keyField, store))
        return false;
    return isRelevant(resolved);
}

bool isPlainInstanceRelevant(const RtInternalIdentifier& identifier, const FeldWerte& store, bool withModellDV) {
    if (store.isExcluded(identifier, withModellDV))
        return false;
    if (!store.isPartialCheck())
        return true;
    if (!store.getRelevantByName().containsRelevantIdentifier(identifier))
        return false;
    // Here an absolute name has to be covered by both indexes, the one by name and the absolute
    // one.
    const bool mustBeWhole = withModellDV && istAbsoluterName(identifier);
    return !mustBeWhole || store.getRelevantAbsolute().containsRelevantIdentifier(identifier);
}

bool missingKeyMeansIrrelevant(const RtInternalIdentifier& keyField, const FeldWerte& store) {
    if (store.containsPrefix(keyField))
        return true;
    if (!store.isPartialCheck())
        return false;
    Indices everyRepetition = keyField.getIndices();
    // Puts the wildcard on the last but one index, so {2, 5, 1} becomes {2, `anyIndex`, 1}. At
    // least two indices are required: with fewer, the subtraction wraps around and `at` throws.
    everyRepetition.at(everyRepetition.size() - 2) = anyIndex;
    return !store.getRelevantByName().containsRelevantIdentifier({keyField.getName(), everyRepetition, noUsb});
}

bool hasUnresolvedSemanticIndex(const RtInternalIdentifier& identifier) {
    return std::ranges::count(identifier.getIndices(), noRepetitionFound) > 0;
}

} // namespace ombrelrules_45_0
