#pragma once

#include "reader/Core/Extraction/ORXFieldHandler.h"

#include <deque>
#include <map>
#include <mutex>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace tarmeko_7_43 {

class TaxonomyInfo;

/// A list of field names, sorted by where their values come from in the filings of one taxonomy. Immutable.
/// Of two names that mean the same concept or header item, the later one counts.
class FieldTables {
public:
    using FieldsByName = std::map<QualifiedName, std::string>;

    struct TableFieldEntry {
        std::string field;
        TableValue value;
        HandlerTarget target;
    };

    /// The taxonomy must outlive the tables. Throws `std::runtime_error` for a name with a forbidden character, and
    /// for a table field that contradicts the taxonomy.
    FieldTables(std::span<const std::string> fields, const Taxonomy& taxonomy, const TaxonomyInfo& info);
    FieldTables(const FieldTables&) = delete;
    FieldTables& operator=(const FieldTables&) = delete;

    /// By the name of the item in the envelope.
    const FieldsByName& getHeaderFields() const { return m_headerFields; }
    /// By the concept whose value before the transfer they take.
    const FieldsByName& getPreTransferFields() const { return m_preTransferFields; }
    /// The key is a concept's name, with `accordingToPrefix` and `nilSuffix` where they apply. Null without a field.
    const std::string* findConceptField(const QualifiedName& key) const;
    /// The table fields that a fact of the concept may fill, in the order of the list.
    std::span<const TableFieldEntry* const> findTableFields(const Concept& primaryItem) const;

    /// The fields of gcd and of the statement module that no filing can fill.
    std::span<const std::string> getIgnoredFields() const { return m_ignoredFields; }

private:
    void classify(const VytString& field, const FieldNameResolver& names);
    // Each says whether the field is of its kind.
    bool handleAssociatedField(const VytString& field, const FieldNameResolver& names);
    bool handlePreTransferField(const VytString& field, const FieldNameResolver& names);
    bool handleTableRelatedField(const VytString& field, const FieldNameResolver& names);

    FieldsByName m_headerFields;
    FieldsByName m_preTransferFields;
    std::unordered_map<QualifiedName, std::string> m_conceptFields;
    std::deque<TableFieldEntry> m_tableFields;
    std::unordered_map<const Concept*, std::vector<const TableFieldEntry*>> m_tableFieldsByConcept;
    std::vector<std::string> m_ignoredFields;
};

/// Classifies each list of field names once for the taxonomy in whose annex it is kept. Safe to call from any thread.
class FieldTablesCache {
public:
    /// Both arguments must outlive the cache.
    FieldTablesCache(const Taxonomy& taxonomy, const TaxonomyInfo& info) : m_taxonomy(taxonomy), m_info(info) {}

    /// The tables live as long as the cache. Throws what their constructor throws, each time.
    const FieldTables& get(const std::vector<std::string>& fields) const;

private:
    const Taxonomy& m_taxonomy;
    const TaxonomyInfo& m_info;
    mutable std::mutex m_mutex;
    mutable std::map<std::vector<std::string>, FieldTables> m_tables;
};

} // namespace tarmeko_7_43
