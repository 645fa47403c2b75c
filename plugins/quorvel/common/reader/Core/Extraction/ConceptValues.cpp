/*
 * Turns the facts of the given contexts into values for the fields that are named after their
 * concepts. `collectFieldValues` sends each fact through `findFieldForFact`, which treats the
 * member of a choice apart from a plain item and yields nothing without a field or a valid place
 * in the tuples. The hits are then sorted into document order, because `arrangeInRows` numbers
 * tuples as it meets them and lets the first value for a field and row win. No state outlives a
 * call.
 */
#include "reader/Core/Extraction/ConceptValues.h"

#include "reader/Core/Extraction/FieldNames.h"
#include "reader/Core/Extraction/FieldTables.h"
#include "reader/Core/Filing/FilingFacts.h"
#include "reader/Core/Instance/Fact.h"

#include <algorithm>
#include <optional>
#include <set>
#include <unordered_map>

namespace tarmeko_7_43 {
namespace {

constexpr std::u16string_view accordingToTuple = u"genInfo.report.id.accordingTo.idNo";
constexpr std::u16string_view identificationNumberPrefix = u"genInfo.company.id.idNo.type.companyId.";

/// The head of the choice of which the fact is a member, or null.
const Concept* findChoiceHead(const Fact& fact) {
    const Concept* head = fact.getConcept().getSubstitutionGroupHead();
    return isHeadConcept(head) ? head : nullptr;
}

/// Whether the fact, and each tuple around it, stands where the taxonomy provides for it.
bool isTupleChainValid(const Fact& fact) {
    // Climbs from the fact to the top level and tests each step against the parents that the
    // concept allows; a choice member is judged by those of its head. At top level only a concept
    // without allowed parents passes, and never a choice member, so `true` for such a member
    // implies that it has a parent.
    for (const Fact* inner = &fact;; inner = inner->getParent()) {
        const Concept* head = findChoiceHead(*inner);
        const auto allowedTuples = (head ? *head : inner->getConcept()).getParents();
        if (!inner->getParent())
            return !head && allowedTuples.empty();
        if (std::ranges::count(allowedTuples, &inner->getParent()->getConcept()) == 0)
            return false;
    }
}

/// The field that is named after `subject`, in the variant that the fact calls for; null if there is none.
const std::string* lookupConceptField(const Concept& subject, const Fact& fact, const FieldTables& fields) {
    const QualifiedName& name = subject.getQName();
    const bool isAccordingTo = fact.getParent() && fact.getParent()->getConceptName() == accordingToTuple &&
                               name.getLocalName().starts_with(identificationNumberPrefix);
    if (!isAccordingTo && !fact.isNil())
        return fields.findConceptField(name);

    // Both additions can meet: a nil number below the `accordingTo` tuple is looked up as
    // "accordingTo_", its local name and ".NIL", in the namespace of the concept.
    std::u16string key(isAccordingTo ? accordingToPrefix : u"");
    key.append(name.getLocalName()).append(fact.isNil() ? nilSuffix : u"");
    return fields.findConceptField({name.getNamespaceUri(), key});
}

std::u16string_view lastTwoParts(std::u16string_view name) {
    // In "a.legalStatus.GMBH" the last dot is at 13 and the one before at 1, which leaves
    // "legalStatus.GMBH". With one dot or none, the second search fails and the name comes back
    // whole.
    const std::size_t lastDot = name.rfind(u'.');
    const std::size_t dotBefore = name.substr(0, lastDot).rfind(u'.');
    return dotBefore == name.npos ? name : name.substr(dotBefore + 1);
}

std::optional<CollectedValue> findFieldForItem(const Fact& item, const FieldTables& fields) {
    const std::string* field = lookupConceptField(item.getConcept(), item, fields);
    if (!field || item.isTuple() || !isTupleChainValid(item))
        return std::nullopt;
    return CollectedValue{&item, *field, item.isNil() ? markerValue : item.getValue()};
}

std::optional<CollectedValue> findFieldForChoice(const Fact& member, const Concept& head, const FieldTables& fields) {
    // The chain has to be checked first: it guarantees the parent that is dereferenced from here
    // on, and later in `findTupleRoot`.
    if (!isTupleChainValid(member) || member.getParent()->isNil())
        return std::nullopt;
    const Concept& choice = member.getParent()->getConcept();
    const bool repeatable = choice.getType().isRepeatableChoice();
    // The member is passed as the fact in either case, so a nil member of a single choice leads to
    // the ".NIL" field of the choice.
    const std::string* field = lookupConceptField(repeatable ? member.getConcept() : choice, member, fields);
    if (!field)
        return std::nullopt;

    if (repeatable || member.isNil())
        return CollectedValue{&member, *field, markerValue};
    const bool namesOption = isTupleNamePrefix(member.getConcept(), head, choice);
    return CollectedValue{&member, *field, namesOption ? lastTwoParts(member.getConceptName()) : u""};
}

std::optional<CollectedValue> findFieldForFact(const Fact& fact, const FieldTables& fields) {
    const Concept* head = findChoiceHead(fact);
    return head ? findFieldForChoice(fact, *head, fields) : findFieldForItem(fact, fields);
}

/// The outermost tuple around a fact that has a field. Null at top level, and in a choice at top level.
const Fact* findTupleRoot(const Fact& fact) {
    // Starts one level higher for a choice member, so that the tuple of the choice itself is not
    // taken for a row.
    const Fact* root = (findChoiceHead(fact) ? *fact.getParent() : fact).getParent();
    while (root && root->getParent())
        root = root->getParent();
    return root;
}

struct Candidate {
    FactPosition position;
    CollectedValue value;
};

/// Takes the values in document order, gives each its row, and leaves out those whose place is taken.
std::vector<CollectedValue> arrangeInRows(std::span<const Candidate> candidates) {
    constexpr Row outsideTuples = 0;
    // Null is entered beforehand, so a new entry below is a real tuple. Row 0 keeps facts outside
    // tuples from competing for a field with the first tuple, which has row 1.
    std::unordered_map<const Fact*, Row> rowOfTuple{{nullptr, outsideTuples}};
    std::unordered_map<const Concept*, Row> rowCounts;
    std::set<std::pair<Row, std::string_view>> taken;

    std::vector<CollectedValue> values;
    for (const auto& [position, candidate] : candidates) {
        const auto [entry, isNew] = rowOfTuple.try_emplace(findTupleRoot(*candidate.fact));
        auto& [tuple, row] = *entry;
        // Rows count per concept: two tuples of one concept and one of another get 1, 2 and 1. A
        // tuple without candidates never arrives here and leaves no gap.
        if (isNew)
            row = ++rowCounts[&tuple->getConcept()];
        if (taken.emplace(row, candidate.field).second)
            values.emplace_back(candidate).row = tuple ? row : firstRow;
    }
    return values;
}

} // namespace

std::vector<CollectedValue> collectFieldValues(std::span<const Context* const> contexts, const FieldTables& fields) {
    std::vector<Candidate> candidates;
    for (const Context* context : contexts)
        for (const auto& [name, facts] : context->getFacts())
            for (const Fact* fact : facts)
                if (const std::optional<CollectedValue> value = findFieldForFact(*fact, fields))
                    candidates.push_back({positionOf(*fact), *value});
    // The facts were gathered by context and concept name, so their order in the document must be
    // restored before rows are given out.
    std::ranges::stable_sort(candidates, {}, &Candidate::position);
    return arrangeInRows(candidates);
}

} // namespace tarmeko_7_43
