/*
 * Computes fields that follow from the filing's profile, its legal form and its taxonomy instead
 * of from a concept of the same name. Each function reads what it needs from the context and
 * writes straight to the `FieldWriter`, in `firstRow`. They share no state and do not depend on
 * each other's order. Where a condition is not met, the field is simply not written.
 */
#include "reader/Core/Extraction/DerivedFields.h"

#include "reader/Core/Context/ProcessingContext.h"
#include "reader/Core/Extraction/FieldNames.h"
#include "reader/Core/Extraction/FieldWriter.h"
#include "reader/Core/Filing/Tarmeko.h"
#include "reader/Core/Filing/VytReferences.h"

namespace tarmeko_7_43 {
namespace {

struct Branch {
    Module industryKind;
    std::u16string_view text;
};

// A module that is missing here, such as `gcd`, yields no branch field. Each module has one row,
// so at most one text is written.
constexpr Branch branches[] = {
    {Module::gaap, u"Keine"},         {Module::bra, u"Sonstige"},         {Module::fi, u"Banken"},
    {Module::ins, u"Versicherungen"}, {Module::pi, u"Zahlungsinstitute"},
};

struct LegalStatusType {
    bool LegalFormFlags::*applies;
    std::string_view field;
};

constexpr LegalStatusType legalStatusTypes[] = {
    {&LegalFormFlags::eu, derivedField::legalStatusTypeEU},
    {&LegalFormFlags::kst, derivedField::legalStatusTypeKSt},
    {&LegalFormFlags::pg, derivedField::legalStatusTypePG},
};

/// The first that is declared in the reference context, or null.
const Fact* findSpecialStandard(const Tarmeko& filing, const TaxonomyInfo& info) {
    const QualifiedName& choice = info.getConceptName(ConceptCode::SpecialAccountingStandard);
    // Contexts are compared by address, so a standard counts only if it refers to the very object
    // that serves as reference context. Nil members are passed over, as they declare nothing.
    for (const Fact* tuple : filing.getInstance().getFactsByConcept().find(choice))
        for (const Fact* standard : tuple->getChildren())
            if (!standard->isNil() && standard->getContext() == &filing.getContexts().getReferenceContext())
                return standard;
    return nullptr;
}

} // namespace

void createBranchField(const FieldWriter& writer, const ProcessingContext& context) {
    const Tarmeko& filing = *context.getInstance();
    // The text depends on the profile alone; the fact is only handed along with it and may be
    // null.
    for (const auto& [industryKind, text] : branches)
        if (industryKind == filing.getProfile().specialStandards.industryKind)
            writer.handBackFactValue(derivedField::branch, firstRow, text,
                                     findSpecialStandard(filing, context.getTaxonomyInfo()));
}

void createLegalStatusTypeFields(const FieldWriter& writer, const ProcessingContext& context) {
    const LegalFormFlags* legalForm = context.getReferences()->getLegalForm();
    if (!legalForm)
        return;
    // The flags are tested independently, so a legal form with several of them set marks several
    // fields, all with the same fact.
    for (const auto& [applies, field] : legalStatusTypes)
        if (legalForm->*applies)
            writer.handBackFactValue(field, firstRow, markerValue, context.getInstance()->getProfile().legalStatusFact);
}

void createMicroBilGField(const FieldWriter& writer, const ProcessingContext& context) {
    if (context.getTaxonomyInfo().isMicroBilG())
        writer.handBackValue(derivedField::microBilG, firstRow, markerValue);
}

void createNetIncomeCalculatedField(const FieldWriter& writer, const ProcessingContext& context) {
    constexpr std::size_t centPlaces = 2;
    // The amount itself is not tested, so a net income of zero is written too, with two decimal
    // places.
    if (context.getTaxonomyInfo().getVersion() < TaxonomyVersion::v6_0)
        writer.handBackValue(derivedField::netIncomeCalculated, firstRow,
                             toUtf16(context.getInstance()->getNetIncome().format(centPlaces)));
}

} // namespace tarmeko_7_43
