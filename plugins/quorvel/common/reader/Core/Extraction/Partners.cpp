/*
 * Evaluates the shareholder tuples of a filing. For the share keys, numerators and denominators
 * are grouped by partner, read as fractions and summed exactly, and the sum is handed back only if
 * it stays below one. A separate check reports share-key tuples that are nil and empty.
 * Independently of both, the ids of the partners are registered with their rows, so that table
 * facts about a partner can be given the same row.
 */
#include "reader/Core/Extraction/Partners.h"

#include "reader/Core/Context/ProcessingContext.h"
#include "reader/Core/Extraction/FieldNames.h"
#include "reader/Core/Filing/Tarmeko.h"
#include "reader/Core/Instance/NumberErrorHandlers.h"
#include "reader/Core/Numbers/VytRationalSum.h"

#include <map>
#include <ranges>

namespace tarmeko_7_43 {
namespace {

struct ShareKeyFacts {
    std::vector<const Fact*> numerators;
    std::vector<const Fact*> denominators;
};

using ShareKeysByPartner = std::map<const Fact*, ShareKeyFacts, CreationOrder>;

// Tests for null first, so callers can pass the result of getParent() unchecked.
bool isFilled(const Fact* fact, ConceptCode code, const TaxonomyInfo& info) {
    return fact && !fact->isNil() && fact->getQName() == info.getConceptName(code);
}

/// The shareholder tuple in whose share key the numerator or denominator stands; null if any of the three is nil.
const Fact* findPartner(const Fact& term, const TaxonomyInfo& info) {
    const Fact* shareKey = term.getParent();
    if (term.isNil() || !isFilled(shareKey, ConceptCode::ShareDivideKey, info))
        return nullptr;
    return isFilled(shareKey->getParent(), ConceptCode::Shareholder, info) ? shareKey->getParent() : nullptr;
}

ShareKeysByPartner collectShareKeys(const FilingFacts& facts, const TaxonomyInfo& info) {
    ShareKeysByPartner keys;
    // The pointer to member chooses the list to fill, so both passes share the same partner lookup
    // and the same map entry.
    const auto collect = [&](ConceptCode code, std::vector<const Fact*> ShareKeyFacts::*terms) {
        for (const Fact* term : facts.findFacts(info.getConceptName(code)))
            if (const Fact* partner = findPartner(*term, info))
                (keys[partner].*terms).push_back(term);
    };
    collect(ConceptCode::ShareDivideKeyNumerator, &ShareKeyFacts::numerators);
    collect(ConceptCode::ShareDivideKeyDenominator, &ShareKeyFacts::denominators);
    return keys;
}

/// Reports what is wrong with the key. It is invalid if it is no fraction.
VytRational readShareKey(const Fact& numerator, const Fact& denominator, ProcessingContext& context) {
    // The parent exists, because findPartner accepted only terms that stand in a share-key tuple.
    const Fact& tuple = *numerator.getParent();
    VytRational share(toUtf8(numerator.getValue()), toUtf8(denominator.getValue()),
                      ResultHandler::RatioInstErrorHandler(context), &tuple);
    // A key above one is reported but still returned as it is.
    if (share.isGreaterThanOne())
        report<FehlerVytZaehlerGroesserNenner>(tuple, numerator, denominator, "vyt_beteiligungsschluessel", context);
    return share;
}

std::vector<VytRational> readUsableShareKeys(ProcessingContext& context) {
    const ShareKeysByPartner keys = collectShareKeys(context.getInstance()->getFacts(), context.getTaxonomyInfo());
    std::vector<VytRational> shares;
    for (const auto& [numerators, denominators] : keys | std::views::values)
        if (numerators.size() == 1 && denominators.size() == 1)
            if (VytRational share = readShareKey(*numerators.front(), *denominators.front(), context); share.isValid())
                shares.push_back(std::move(share));
    return shares;
}

} // namespace

void checkPartnerShareKeySums(const FieldWriter& writer, ProcessingContext& context) {
    // All keys are read before any is added, so each faulty one is reported even if the summing
    // below stops early.
    const std::vector<VytRational> shares = readUsableShareKeys(context);
    if (shares.empty())
        return;
    VytRational::Sum sum;
    VytRational total;
    for (const VytRational& share : shares) {
        sum.add(share);
        // Stops at the first partial sum that reaches one. With 1/2 and 1/3 the total is 5/6 and
        // both fields are handed back; with 1/2 and 1/2 nothing is.
        if (const bool reachesOne = sum.evaluate(total); reachesOne)
            return;
    }
    writer.handBackValue(derivedField::shareKeySum, firstRow, toUtf16(total.toString()));
    writer.handBackValue(derivedField::shareKeySumIsLessThanOne, firstRow, markerValue);
}

void checkNilShareDivideKeys(ProcessingContext& context) {
    const QualifiedName& shareKey = context.getTaxonomyInfo().getConceptName(ConceptCode::ShareDivideKey);
    // The sum check passes over nil tuples silently, so they are reported here. A nil tuple that
    // has children is not.
    for (const Fact* tuple : context.getInstance()->getInstance().getFactsByConcept().find(shareKey))
        if (tuple->isNil() && tuple->getChildren().empty())
            report<FehlerVytBeteiligungsschluesselNil>(*tuple, "vyt_beteiligungsschluessel_nil", context);
}

RowRegister extractPartnerKeyFacts(std::span<const CollectedValue> values, const ProcessingContext& context) {
    const TaxonomyInfo& info = context.getTaxonomyInfo();
    const Context& referenceContext = context.getInstance()->getContexts().getReferenceContext();
    // Accepts an id only if it is not nil, belongs to the reference context and stands directly in
    // a shareholder tuple. Each value must have a fact, since it is dereferenced unchecked.
    const auto isPartnerId = [&](const Fact& fact) {
        return isFilled(&fact, ConceptCode::ShareholderId, info) && fact.getContext() == &referenceContext &&
               fact.getParent() && fact.getParent()->getQName() == info.getConceptName(ConceptCode::Shareholder);
    };

    const QualifiedName& partnerKey = info.getDimensionConcept(DimensionCode::DimPartnerKey);
    RowRegister rows;
    for (const CollectedValue& value : values)
        if (isPartnerId(*value.fact))
            rows.registerPartnerRow({{partnerKey, DimensionValue(value.fact->getValue())}}, value.row);
    return rows;
}

} // namespace tarmeko_7_43
