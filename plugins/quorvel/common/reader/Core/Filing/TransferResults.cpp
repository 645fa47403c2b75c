/*
 * Writes the totals of the transfer into the instance, one after the other. For each it picks the
 * context that fits the target's period type and looks there for a fact to add to. Failing that,
 * it builds a DOM element and creates the fact from it, so that document and model stay in step.
 * Each fact touched is entered as created, filled or changed.
 */
#include "reader/Core/Filing/TransferResults.h"

#include "reader/Core/Context/ProcessingContext.h"
#include "reader/Core/Filing/FilingContexts.h"
#include "reader/Core/Filing/NetIncome.h"
#include "reader/Core/Instance/InstanceReader.h"
#include "reader/Core/Text/StandardUris.h"
#include "reader/Core/Xml/VytNodeUserData.h"

#include <xercesc/dom/DOMText.hpp>

#include <algorithm>
#include <ranges>

namespace tarmeko_7_43 {
namespace {

std::u16string formatAmount(const VytDecimal& amount) {
    constexpr std::size_t places = 2;
    return toUtf16(amount.format(places));
}

/// The first fact of the target that is in the total's unit, under whichever id.
const Fact* findTargetFact(const TransferTotal& total, const Context& context) {
    // A total without a unit accepts the first fact of the target; one with a unit passes over
    // facts that have none.
    for (const Fact* fact : context.getFacts().find(total.target.getQName()))
        if (!total.unit || (fact->getUnit() && *fact->getUnit() == *total.unit))
            return fact;
    return nullptr;
}

void addToFactValue(Fact& fact, const VytDecimal& amount, TransferResults& results, ProcessingContext& run) {
    // A nil fact has no amount to add to, so the total itself becomes its value, and its decimals
    // are set to match the two places written.
    if (fact.isNil()) {
        fact.setDecimalsTwo();
        fact.setValue(formatAmount(amount));
        results.filledNilFacts.add(fact);
    } else {
        // The old amount is read before it is overwritten: 100.50 in the fact and a total of 20
        // give 120.50.
        fact.setValue(formatAmount(readAmount(fact, run) + amount));
        results.changedFacts.add(fact);
    }
}

/// The concept, the first tuple that may contain it, the first that may contain that one, and so on.
std::vector<const Concept*> pathOutwardFrom(const Concept& item) {
    std::vector<const Concept*> path{&item};
    while (!path.back()->getParents().empty()) {
        const Concept* tuple = path.back()->getParents().front();
        // A tuple that may contain itself, directly or through others, would otherwise keep the
        // loop running for ever.
        if (std::ranges::find(path, tuple) != path.end())
            break;
        path.push_back(tuple);
    }
    return path;
}

/// Appends an element for the target, within those of its enclosing tuples, to the instance. All of them take the
/// position of `origin`, so that a finding points at the transfer entry.
DOMElement& appendElementFor(const Concept& target, const DOMElement& origin) {
    DOMElement* innermost = findAncestorElementNS(origin, ns::xbrli, u"xbrl");
    const std::vector<const Concept*> path = pathOutwardFrom(target);
    // Outermost first: for an item c in a tuple b in a tuple a the path is c, b, a, and the
    // elements become a/b/c below `xbrl`. The last one appended is the item's own, which is what
    // the caller gets.
    for (const Concept* step : path | std::views::reverse) {
        const QualifiedName& name = step->getQName();
        DOMElement& element = createElementAt(*origin.getOwnerDocument(), name.getNamespaceUri().c_str(),
                                              name.getLocalName().c_str(), getNodeUserData(origin));
        innermost->appendChild(&element);
        innermost = &element;
    }
    return *innermost;
}

void initTransferFactElement(DOMElement& element, const TransferTotal& total, const Context& context) {
    const auto setAttribute = [&](const XMLCh* name, std::u16string_view value) {
        // The copy supplies the terminating null that a view need not have.
        element.setAttributeNS(nullptr, name, std::u16string(value).c_str());
    };
    element.appendChild(element.getOwnerDocument()->createTextNode(formatAmount(total.sum).c_str()));
    setAttribute(u"contextRef", context.getNameText());
    setAttribute(u"decimals", u"2");
    if (total.unit)
        setAttribute(u"unitRef", total.unit->getNameText());
}

const Fact& createTransferFact(const TransferTotal& total, const Context& context, Instance& instance,
                               ProcessingContext& run) {
    DOMElement& element = appendElementFor(total.target, *total.nameFact.getElement());
    initTransferFactElement(element, total, context);
    // The fact is created from the element, which must therefore have its text and attributes by
    // now. It enters the index only after its references are resolved.
    const Fact& fact = InstanceReader::createFact(element, instance, run, total.target);
    instance.resolveFactReferences();
    instance.indexFact(fact);
    return fact;
}

void storeTransferValue(const TransferTotal& total, const Context& context, Instance& instance,
                        TransferResults& results, ProcessingContext& run) {
    if (const Fact* fact = findTargetFact(total, context))
        addToFactValue(instance.edit(*fact), total.sum, results, run);
    else
        results.createdFacts.add(createTransferFact(total, context, instance, run));
}

} // namespace

TransferResults writeTransferResults(const TransferTotals& totals, Instance& instance, const FilingContexts& contexts,
                                     ProcessingContext& run) {
    TransferResults results;
    // The map has one total for each target name, so no round adds to a fact that an earlier round
    // has changed.
    for (const TransferTotal& total : std::views::values(totals)) {
        const Context* context = total.target.getPeriodType() == PeriodType::duration
                                     ? &contexts.getReferenceContext()
                                     : contexts.getComplementaryInstantContext();
        if (context)
            storeTransferValue(total, *context, instance, results, run);
    }
    return results;
}

} // namespace tarmeko_7_43
