#pragma once

#include "reader/Core/Extraction/FieldWriter.h"
#include "reader/Core/Instance/InstanceReader.h"

namespace tarmeko_7_43 {

class FeldInfoIterator;
class FieldTables;
class Taxonomy;
class TaxonomyInfo;

/// Takes the values of the caller's fields from a filing and hands them back as they are written, each with its row,
/// line and column. It belongs to one run, and works on the filing object that the run's context holds.
class FactExtractor {
public:
    /// Gives a taxonomy that is still being built the place where its runs share the classified field names.
    static void attachTo(Taxonomy& taxonomy, const TaxonomyInfo& info);

    /// Works out where each field's value comes from in the context's taxonomy, which must have had `attachTo`.
    /// Drops a field that it cannot place, and throws `std::runtime_error` for a table field that contradicts the
    /// taxonomy. Target and context must outlive the extractor.
    static FactExtractor prepare(FeldInfoIterator& fields, SteuerFallFeldWerte& target, ProcessingContext& context);

    /// The fields of the envelope's header. An item that occurs again goes into the next row.
    void passThroughFieldValues(const EnvelopeValues& items) const;
    /// The ".beforeTransfer" fields. To be called before the transfer changes the facts.
    void extractPreTransferFacts() const;
    /// All other fields, also the derived ones, which need not be in the caller's list. Reports faulty share keys.
    void extractFacts() const;

private:
    FactExtractor(const FieldTables& fields, SteuerFallFeldWerte& target, ProcessingContext& context)
        : m_fields(fields), m_writer(target, context), m_context(context) {}

    const FieldTables& m_fields;
    FieldWriter m_writer;
    ProcessingContext& m_context;
};

} // namespace tarmeko_7_43
