/*
 * Drives the extraction of one run. `attachTo` puts a cache of classified field names into the
 * taxonomy, and `prepare` later fetches from it the tables for the caller's fields. The three
 * extracting methods then hand values to the writer: header items from the envelope, facts before
 * the transfer, and finally the remaining fields. The last two read the filing object from the
 * context, which must be set by then.
 */
#include "reader/Core/Extraction/FactExtractor.h"

#include "reader/Core/Context/ProcessingContext.h"
#include "reader/Core/Extraction/ConceptValues.h"
#include "reader/Core/Extraction/DerivedFields.h"
#include "reader/Core/Extraction/FieldTables.h"
#include "reader/Core/Extraction/Partners.h"
#include "reader/Core/Extraction/TableValues.h"
#include "reader/Core/Filing/Tarmeko.h"
#include "reader/Core/Taxonomy/Taxonomy.h"
#include "reader/Core/Text/RuntimeError.h"
#include "reader/Interfaces/FeldInfoIterator.h"

#include <ranges>

namespace tarmeko_7_43 {
namespace {

std::vector<std::string> listNames(FeldInfoIterator& fields) {
    // Rewinds first, so the position in which the caller left the iterator does not matter;
    // afterwards it stands at the end.
    std::vector<std::string> names;
    for (fields.first(); !fields.isDone(); fields.next())
        names.push_back(fields.current().getName());
    return names;
}

/// The contexts of the fiscal year and of the balance-sheet date, whose facts stand outside the tables.
std::vector<const Context*> getMainContexts(const FilingContexts& contexts) {
    // The reference context is present in any case, the instant one only in some filings, so the
    // list has one or two entries.
    std::vector main{&contexts.getReferenceContext()};
    if (const Context* instant = contexts.getComplementaryInstantContext())
        main.push_back(instant);
    return main;
}

} // namespace

void FactExtractor::attachTo(Taxonomy& taxonomy, const TaxonomyInfo& info) {
    taxonomy.getAnnex().emplace<FieldTablesCache>(taxonomy, info);
}

FactExtractor FactExtractor::prepare(FeldInfoIterator& fields, SteuerFallFeldWerte& target,
                                     ProcessingContext& context) {
    const Taxonomy* taxonomy = context.getTaxonomy();
    const auto* cache = taxonomy ? taxonomy->getAnnex().find<FieldTablesCache>() : nullptr;
    // Covers two cases: the context has no taxonomy, or the taxonomy never went through
    // `attachTo`.
    if (!cache)
        throw runtimeError("FactExtractor::prepare: Taxonomie nicht verfügbar.");

    // The extractor keeps a reference to these tables, not a copy, so the taxonomy with its cache
    // has to outlive it.
    const FieldTables& tables = cache->get(listNames(fields));
    for (const std::string& field : tables.getIgnoredFields())
        context.logTrace("Ignoriere Feld '", field, "'.");
    return {tables, target, context};
}

void FactExtractor::passThroughFieldValues(const EnvelopeValues& items) const {
    for (const auto& [name, field] : m_fields.getHeaderFields()) {
        // Counting starts again for each field. An item that occurs three times fills three rows
        // from `firstRow` on, and one that is absent writes nothing.
        Row row = firstRow;
        for (auto [item, end] = items.equal_range(name.getLocalName()); item != end; ++item)
            m_writer.handBackHeaderValue(field, row++, item->second);
    }
}

void FactExtractor::extractPreTransferFacts() const {
    const std::vector<const Context*> mainContexts = getMainContexts(m_context.getInstance()->getContexts());
    // Looks the facts up directly by concept name, without the tuple check and the row numbering
    // of `collectFieldValues`; whatever is found goes to `firstRow`.
    for (const auto& [name, field] : m_fields.getPreTransferFields())
        for (const Context* context : mainContexts)
            for (const Fact* fact : context->getFacts().find(name))
                if (!fact->isNil())
                    m_writer.handBackFactValue(field, firstRow, fact->getValue(), fact);
}

void FactExtractor::extractFacts() const {
    const FilingContexts& contexts = m_context.getInstance()->getContexts();

    // The list is needed twice: it is written here, and further down the partner keys for the
    // tables are drawn from it. Its texts are views, so facts and tables must stay unchanged until
    // then.
    const std::vector<CollectedValue> values = collectFieldValues(getMainContexts(contexts), m_fields);
    for (const auto& [fact, field, value, row] : values)
        m_writer.handBackFactValue(field, row, value, fact);

    createBranchField(m_writer, m_context);
    createLegalStatusTypeFields(m_writer, m_context);
    createMicroBilGField(m_writer, m_context);
    checkPartnerShareKeySums(m_writer, m_context);
    createNetIncomeCalculatedField(m_writer, m_context);
    checkNilShareDivideKeys(m_context);

    // A single `TableValues` serves all reference contexts, so the partner keys are worked out
    // once and not for each context.
    TableValues tables(extractPartnerKeyFacts(values, m_context), m_fields, m_context.getTaxonomyInfo(), m_writer);
    for (const Context* context : contexts.getReferenceContextsById() | std::views::values)
        tables.extract(*context);
}

} // namespace tarmeko_7_43
