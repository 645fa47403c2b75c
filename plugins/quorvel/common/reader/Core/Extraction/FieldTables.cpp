/*
 * Sorts field names by where their values come from, so that values can be looked up by header
 * item or concept. The constructor passes each name to classify, which tries the kinds in a fixed
 * order and files the name under the first that fits: header item, concept, associated field,
 * pre-transfer field, table field. A name that fits none is noted as ignored or dropped. Table
 * fields are stored once per target and indexed by primary item. FieldTablesCache builds the
 * tables for a list on first request and hands out the same object afterwards.
 */
#include "reader/Core/Extraction/FieldTables.h"

#include "reader/Core/Dimensions/Hypercube.h"
#include "reader/Core/Extraction/CustomFieldHandlers.h"
#include "reader/Core/Extraction/FieldNames.h"
#include "reader/Core/Taxonomy/Taxonomy.h"
#include "reader/Core/TaxonomyInfo/TaxonomyInfo.h"

#include <algorithm>
#include <ranges>

namespace tarmeko_7_43 {
namespace {

constexpr std::u16string_view gcdPrefix = u"gcd:";
constexpr std::u16string_view preTransferSuffix = u".beforeTransfer";

bool isOutsideTables(const Concept& subject) {
    return subject.getPrimaryItems().empty();
}

bool isTopLevelAmount(const Concept& subject) {
    return !subject.isTuple() && subject.getParents().empty() && subject.getType().isMonetaryItemType();
}

bool isFilledElsewhere(std::string_view field) {
    return isCustomField(field) || std::ranges::count(derivedField::all, field) > 0;
}

// Decides whether an unmatched name is worth listing as ignored. Names in other namespaces are
// dropped by classify without a trace.
bool belongsToFiling(const QualifiedName& name, const TaxonomyInfo& info) {
    return name.getNamespaceUri() == info.getStatementModuleNamespace() ||
           name.getNamespaceUri() == info.getModuleNamespace(Module::gcd);
}

// Collects into a set, so that an item on both lists of the hypercube is indexed only once per
// target. Abstract items are left out because no fact can report them.
ConceptSet collectPrimaryItems(const HandlerTarget& target) {
    if (target.primaryItem)
        return {target.primaryItem};
    ConceptSet concepts;
    for (const auto* items : {&target.hypercube->getAllPrimaryItems(), &target.hypercube->getNotAllPrimaryItems()})
        for (const PrimaryItem* item : *items | std::views::values)
            if (!item->getConcept().isAbstract())
                concepts.insert(&item->getConcept());
    return concepts;
}

} // namespace

FieldTables::FieldTables(std::span<const std::string> fields, const Taxonomy& taxonomy, const TaxonomyInfo& info) {
    const FieldNameResolver names(taxonomy, info);
    for (const std::string& field : fields)
        classify(VytString(field, "FactExtractor::prepare"), names);
}

void FieldTables::classify(const VytString& field, const FieldNameResolver& names) {
    const QualifiedName name = names.parseFieldName(field.getWide());
    if (name.getNamespaceUri() == headerNamespace)
        m_headerFields[name] = field.getNarrow();
    else if (names.getTaxonomy().getConcept(name))
        m_conceptFields[name] = field.getNarrow();
    else if (handleAssociatedField(field, names) || handlePreTransferField(field, names) ||
             handleTableRelatedField(field, names))
        return;
    else if (!isFilledElsewhere(field.getNarrow()) && belongsToFiling(name, names.getTaxonomyInfo()))
        m_ignoredFields.push_back(field.getNarrow());
}

// Strips the decorations and looks up what remains: "gcd:" + accordingToPrefix + "x" + nilSuffix
// becomes "gcd:x". Either decoration may also stand alone.
bool FieldTables::handleAssociatedField(const VytString& field, const FieldNameResolver& names) {
    std::u16string undecorated = field.getWide();
    if (undecorated.starts_with(std::u16string(gcdPrefix).append(accordingToPrefix)))
        undecorated.erase(gcdPrefix.size(), accordingToPrefix.size());
    if (undecorated.ends_with(nilSuffix))
        undecorated.resize(undecorated.size() - nilSuffix.size());

    // An unchanged name carries no decoration and is not of this kind.
    const Concept* subject = undecorated == field.getWide() ? nullptr : names.findConcept(undecorated);
    if (!subject || !isOutsideTables(*subject))
        return false;
    // The key keeps the decorations, so this entry stands beside the one for the plain concept.
    m_conceptFields[names.parseFieldName(field.getWide())] = field.getNarrow();
    return true;
}

bool FieldTables::handlePreTransferField(const VytString& field, const FieldNameResolver& names) {
    std::u16string_view name = field.getWide();
    // removeSuffix also shortens the view, so the lookup sees the bare concept name.
    const Concept* subject = removeSuffix(name, preTransferSuffix) ? names.findConcept(name) : nullptr;
    if (!subject || !isTopLevelAmount(*subject) || !isOutsideTables(*subject))
        return false;
    m_preTransferFields[subject->getQName()] = field.getNarrow();
    return true;
}

bool FieldTables::handleTableRelatedField(const VytString& field, const FieldNameResolver& names) {
    std::optional<ORXFieldHandler> handler =
        createCustomFieldHandler(field.getNarrow(), names.getTaxonomy(), names.getTaxonomyInfo());
    if (!handler)
        handler = parseTableField(field, names);
    if (!handler)
        return false;

    for (const HandlerTarget& target : handler->targets) {
        // A deque does not move its elements when it grows at the end, so the pointers stored
        // below stay valid. A vector would break them.
        m_tableFields.push_back({field.getNarrow(), handler->value, target});
        for (const Concept* primaryItem : collectPrimaryItems(target))
            m_tableFieldsByConcept[primaryItem].push_back(&m_tableFields.back());
    }
    return true;
}

const std::string* FieldTables::findConceptField(const QualifiedName& key) const {
    const auto entry = m_conceptFields.find(key);
    return entry == m_conceptFields.end() ? nullptr : &entry->second;
}

std::span<const FieldTables::TableFieldEntry* const> FieldTables::findTableFields(const Concept& primaryItem) const {
    const auto entry = m_tableFieldsByConcept.find(&primaryItem);
    if (entry == m_tableFieldsByConcept.end())
        return {};
    return entry->second;
}

const FieldTables& FieldTablesCache::get(const std::vector<std::string>& fields) const {
    const std::scoped_lock lock(m_mutex);
    // The map builds the tables in place only if the list is new, and inserts nothing if the
    // constructor throws. Its nodes do not move, so the reference stays valid after the lock is
    // released.
    return m_tables.try_emplace(fields, fields, m_taxonomy, m_info).first->second;
}

} // namespace tarmeko_7_43
