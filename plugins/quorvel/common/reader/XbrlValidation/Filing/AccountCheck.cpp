/*
 * Checks each account balance entry against the facts that the filing reports. The first part of
 * an entry is resolved to a concept, the context of that part is looked up, and the concept must
 * then be among the positions reported in that context or an equivalent one. Each step needs the
 * result of the one before, so an entry whose target or context cannot be found is not checked
 * further. One checker serves all entries, so the set of reported positions is collected once for
 * each group of equivalent contexts.
 */
#include "reader/XbrlValidation/Filing/AccountCheck.h"

#include "reader/Core/Taxonomy/Lookup.h"

#include <algorithm>
#include <ranges>
#include <unordered_map>

namespace tarmeko_7_43 {
namespace {

constexpr const char* key = "vyt_kontensalden";

/// The target position, and the number, the name and the balance of the account.
constexpr std::size_t partsOfEntry = 4;

/// The amounts of the transfer, in gaap-ci. From 6.6 on no account stands behind them.
constexpr std::u16string_view forbiddenTargetPositions[] = {
    u"hbst.transfer.bsAss.changeValueActualPeriod",
    u"hbst.transfer.bsAss.changeValuePreviousPeriod",
    u"hbst.transfer.bsEqLiab.changeValueActualPeriod",
    u"hbst.transfer.bsEqLiab.changeValuePreviousPeriod",
    u"hbst.transfer.isChangeNetIncome.changeValueActualPeriod",
    u"hbst.transfer.netProfitUseRecogInTheIncomeStatement.changeValueActualPeriod",
};

// A tuple has no text of its own, so it counts as empty when it is nil and not for lack of a
// value.
bool isEmpty(const Fact& fact) {
    return fact.isNil() || (!fact.isTuple() && fact.getValue().empty());
}

class AccountCheck {
public:
    explicit AccountCheck(const CheckedFiling& filing) : m_filing(filing) {}

    void checkAccountBalance(const Fact& entry) {
        // `first` must not be asked for more elements than there are, hence the minimum: an entry
        // with two children gives two parts, and one with six gives the first four.
        const Facts parts = entry.getChildren().first(std::min(entry.getChildren().size(), partsOfEntry));
        if (entry.isNil() || parts.empty())
            return report<FehlerVytAccountInfoLeer>(entry, key, m_filing.run);

        const DOMElement& pointer = *parts.front()->getElement();
        // A null target or context ends the check of the entry here, before its parts are tested
        // for being empty.
        const Concept* target = resolveTargetPosition(pointer);
        const Context* context = target ? findTargetContext(entry, parts) : nullptr;
        if (!context)
            return;

        // These two tests are independent, so one entry can yield a missing position and several
        // empty parts.
        if (!getReportedPositions(*context).contains(target))
            reportMissingPosition(pointer, *target);
        for (const Fact* part : parts)
            if (isEmpty(*part))
                report<FehlerVytAccountInfoLeer>(*part, key, m_filing.run);
    }

private:
    /// Reports why, if it gives null.
    const Concept* resolveTargetPosition(const DOMElement& pointer) const {
        const QualifiedName name = resolveQName(pointer, textOf(pointer), m_filing.info.getStatementModuleNamespace());
        const Concept* target = m_filing.taxonomy.getConcept(name);
        // The order of the branches matters: the type can be asked for once the concept is known
        // to exist, and a single finding is reported for each target.
        if (!target)
            report<FehlerVytAccountInfoPositionUnbekannt>(pointer, name, key, m_filing.run);
        else if (!target->getType().isMonetaryItemType())
            report<FehlerVytAccountInfoPositionNichtMonetary>(pointer, name, key, m_filing.run);
        else if (isForbiddenTarget(name))
            m_filing.results.get<FehlerVytAccountInfoUnerlaubtePosition>()(pointer, name, key, m_filing.run);
        else
            return target;
        return nullptr;
    }

    bool isForbiddenTarget(const QualifiedName& name) const {
        const std::u16string& gaap = m_filing.info.getModuleNamespace(Module::gaap);
        // The list applies from 6.6 on and to names in the gaap namespace. The same local name in
        // another namespace is not forbidden.
        return m_filing.info.getVersion() >= TaxonomyVersion::v6_6 &&
               std::ranges::any_of(forbiddenTargetPositions, [&](auto position) { return name.is(gaap, position); });
    }

    /// The context of the first part. Null if it lies in neither year, which is for the context check to report.
    const Context* findTargetContext(const Fact& entry, Facts parts) const {
        const std::u16string_view id = parts.front()->getContextRef();
        // Differing contexts are reported but do not stop the check, which goes on with the
        // context of the first part.
        if (std::ranges::any_of(parts, [&](const Fact* part) { return part->getContextRef() != id; }))
            report<FehlerVytAccountInfoKontextInkonsistent>(*entry.getElement(), key, m_filing.run);
        return findOrNull(m_filing.contexts.getRelevantContextsById(), id);
    }

    /// Before 6.0 any fact of the position will do, even a nil one of the previous year.
    bool demandsCurrentValue() const { return m_filing.info.getVersion() >= TaxonomyVersion::v6_0; }

    /// The positions that the entries of a relevant context may name: those reported in it or in an equivalent one.
    const ConceptSet& getReportedPositions(const Context& context) {
        const auto equivalents = std::views::values(m_filing.contexts.findContextFacts(&context));
        // The first equivalent context is the key for the whole group, so an entry that names
        // another member of the group finds the same set. The set is filled just when it is new,
        // and the reference stays valid because an `unordered_map` does not move its elements when
        // it grows.
        const auto [known, isNew] = m_reportedPositions.try_emplace(equivalents.front());
        if (isNew)
            for (const Context* equivalent : equivalents)
                addReportedPositions(*equivalent, known->second);
        return known->second;
    }

    void addReportedPositions(const Context& context, ConceptSet& positions) const {
        // From 6.0 on, a context outside the reference period adds nothing, so a position reported
        // for the previous year alone counts as missing.
        if (demandsCurrentValue() && !m_filing.contexts.isReferencePeriodContext(context))
            return;
        for (const auto& [name, facts] : context.getFacts()) {
            const Fact& fact = *facts.front();
            // The period types must agree, so an instant concept reported in a duration context
            // does not count as a reported position.
            const bool periodFits = fact.getConcept().getPeriodType() == context.getPeriod()->getPeriodType();
            if (periodFits && !(demandsCurrentValue() && fact.isNil()))
                positions.insert(&fact.getConcept());
        }
    }

    void reportMissingPosition(const DOMElement& pointer, const Concept& target) const {
        // Uses the same version switch as the collecting of positions, so that the finding matches
        // the rule applied: from 6.0 on a nil fact is as bad as none.
        if (demandsCurrentValue())
            m_filing.results.get<FehlerVytAccountInfoPositionFehltOderKeinWert>()(pointer, target, key, m_filing.run);
        else
            m_filing.results.get<FehlerVytAccountInfoPositionFehlt>()(pointer, target, key, m_filing.run);
    }

    const CheckedFiling& m_filing;
    /// By the first of the equivalent contexts.
    std::unordered_map<const Context*, ConceptSet> m_reportedPositions;
};

} // namespace

// The checker is created outside the loop so that its sets of positions are shared by all entries.
void checkAccountBalances(const CheckedFiling& filing) {
    AccountCheck check(filing);
    const QualifiedName& entryName = filing.nameOf(ConceptCode::AccountBalances);
    for (const Fact* entry : filing.tarmeko.getInstance().getFactsByConcept().find(entryName))
        check.checkAccountBalance(*entry);
}

} // namespace tarmeko_7_43
