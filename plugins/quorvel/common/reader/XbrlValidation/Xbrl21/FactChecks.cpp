/*
 * Judges one fact at a time against its concept, its context, its unit and its own attributes.
 * Each check lets facts that do not concern it pass, so all can be offered every fact, in any
 * order. `checkUnitOnFacts` hands a fact with a unit to the checks for monetary, pure and shares
 * types. These first obtain the unit's single measure from `requireSingleMeasure` and judge its
 * namespace or name only if there is one.
 */
#include "reader/XbrlValidation/Xbrl21/FactChecks.h"

#include "reader/Core/Findings/ErrorClasses.h"
#include "reader/Core/Instance/Instance.h"
#include "reader/Core/Text/StandardUris.h"
#include "reader/Core/Xml/Dom.h"
#include "reader/XbrlValidation/Xbrl21/Currencies.h"

namespace tarmeko_7_43 {
namespace {

/// Null, once that is reported, unless the unit has exactly one measure.
const QualifiedName* requireSingleMeasure(const Fact& fact, const Unit& unit, const char* type, const char* key,
                                          ProcessingContext& context) {
    if (unit.getMeasures().size() == 1)
        return &*unit.getMeasures().begin();
    // Reached with no measure as well as with several. The null result then keeps the caller from
    // adding further findings about a namespace or name.
    report<FehlerNichtGenauEinMeasureElement>(fact, type, unit, key, context);
    return nullptr;
}

void checkMonetaryUnit(const Fact& fact, const Unit& unit, ProcessingContext& context) {
    const QualifiedName* measure = requireSingleMeasure(fact, unit, "monetaryItemType", "4.8.2", context);
    // Namespace and code are tested separately: `iso4217:XYZ` fails only for its code, whereas
    // `xbrli:pure` on a monetary fact fails for both.
    if (measure && measure->getNamespaceUri() != ns::iso4217)
        report<FehlerMonetaryMeasureNamespace>(fact, unit, measure->getNamespaceUri(), "4.8.2", context);
    if (measure && !isCurrencyCode(measure->getLocalName()))
        report<FehlerMonetaryMeasureWaehrung>(fact, unit, *measure, "4.8.2", context);
}

void checkPureUnit(const Fact& fact, const Unit& unit, ProcessingContext& context) {
    const QualifiedName* measure = requireSingleMeasure(fact, unit, "pureItemType", "4.8.2", context);
    if (measure && measure->getLocalName() != u"pure")
        report<FehlerPureTypeLocalName>(fact, unit, *measure, "4.8.2", context);
}

void checkSharesUnit(const Fact& fact, const Unit& unit, ProcessingContext& context) {
    const QualifiedName* measure = requireSingleMeasure(fact, unit, "sharesItemType", "304-10", context);
    if (measure && measure->getNamespaceUri() != ns::xbrli)
        report<FehlerSharesTypeMeasureNamespace>(fact, unit, measure->getNamespaceUri(), "4.8.2", context);
    if (measure && measure->getLocalName() != u"shares")
        report<FehlerSharesTypeMeasureLocalName>(fact, unit, *measure, "304-10", context);
}

} // namespace

void checkPeriodeMismatch(const Fact& fact, ProcessingContext& context) {
    if (fact.isTuple() || !fact.getContext())
        return;
    const Period* period = fact.getContext()->getPeriod();
    // A context without a period counts as undefined, which then differs from any concept that
    // does state a period type.
    const PeriodType given = period ? period->getPeriodType() : PeriodType::undefined;
    const PeriodType wanted = fact.getConcept().getPeriodType();
    // A period of forever satisfies a concept that wants a duration, but not one that wants an
    // instant.
    if (given != wanted && !(given == PeriodType::forever && wanted == PeriodType::duration))
        report<FehlerPeriodeMismatch>(fact, *fact.getContext(), toString(given), toString(wanted), "4.7.2", context);
}

void checkTupleFaktAttributNamespace(const Fact& fact, ProcessingContext& context) {
    if (!fact.isTuple())
        return;
    for (const DOMAttr* attribute : attributesOf(*fact.getElement()))
        if (const std::u16string_view uri = namespaceOf(*attribute); ns::isReserved(uri))
            report<FehlerTupleFaktAttributNamespace>(fact, localNameOf(*attribute), uri, "5.9", context);
}

void checkUnitOnFacts(const Fact& fact, ProcessingContext& context) {
    const Unit* unit = fact.getUnit();
    // A missing unit is not reported here.
    if (!unit)
        return;
    if (fact.isMonetary())
        checkMonetaryUnit(fact, *unit, context);
    if (fact.isPure())
        checkPureUnit(fact, *unit, context);
    if (fact.isShares())
        checkSharesUnit(fact, *unit, context);
}

void checkPrecision(const Fact& fact, ProcessingContext& context) {
    if (fact.isTuple() || !fact.canHavePrecision())
        return;
    // Adds two truth values, giving 0, 1 or 2 as the number of attributes that are set.
    const int given = fact.getDecimals().isSet() + fact.getPrecision().isSet();
    // The order of the branches decides which finding a fact gets, and it gets at most one. A nil
    // fact that is not numeric but has `decimals` is reported as not numeric. A numeric fact with
    // a value passes only with exactly one of the two attributes: 0 and 2 each have their own
    // error.
    if (!fact.isNumeric()) {
        if (given > 0)
            report<FehlerDecimalsPrecisionAnNichtNumerischemItem>(fact, "4.6.3", context);
    } else if (fact.isNil()) {
        if (given > 0)
            report<FehlerDecimalsPrecisionAnNilItem>(fact, "4.6.3", context);
    } else if (given == 0) {
        report<FehlerNumerischesItemOhneDecimalsPrecision>(fact, "4.6.3", context);
    } else if (given > 1) {
        report<FehlerNumerischesItemMitDecimalsUndPrecision>(fact, "4.6.3", context);
    }
}

void checkXmlNilElementMitContent(const Fact& fact, ProcessingContext& context) {
    // A fact with child facts is left out, so text between its children does not lead to a
    // finding.
    if (fact.isNil() && fact.getChildren().empty() && hasTextChild(*fact.getElement()))
        report<FehlerXmlNilElementMitContent>(fact, "xml_standard", context);
}

} // namespace tarmeko_7_43
