#pragma once

// A relevant field instance without a value is empty. One that is not relevant does not apply: it is neither filled
// nor empty. That holds for an instance that the store has excluded, because its value failed the formal check, and in
// a partial validation for every instance that was not asked for.
//
// `withModellDV` extends both to groups: a group with an excluded field, and one that was asked for only in part.

namespace ombrelrules_45_0 {

class FeldWerte;
class RtInternalIdentifier;

bool isInstanceRelevant(const RtInternalIdentifier& identifier, const FeldWerte& store, bool withModellDV);

/// The same without regard to a semantic index.
bool isPlainInstanceRelevant(const RtInternalIdentifier& identifier, const FeldWerte& store, bool withModellDV);

/// Whether a key that no repetition carries might yet be there: in an index field that is invalid or was not loaded.
bool missingKeyMeansIrrelevant(const RtInternalIdentifier& keyField, const FeldWerte& store);

/// Whether the identifier was resolved with a key that no repetition carries.
bool hasUnresolvedSemanticIndex(const RtInternalIdentifier& identifier);

} // namespace ombrelrules_45_0
