/*
 * Decides for each fact whether its context fits the hypercubes that have its concept as a primary
 * item. The verdict grows from the inside out: `computeFit` places the context against one
 * hypercube, `checkFactInHypercube` reads that according to `all` or `notAll`, the hypercubes of a
 * role must not contradict, and one satisfied role in one relationship set is enough. A fact is
 * reported only if no set accepts it and at least one rejects it. Fits are remembered for the
 * length of one instance check, as facts can share their context; debug logging computes them anew
 * to give the reasons.
 */
#include "reader/XbrlValidation/Dimensions/DimensionallyValidFactCheck.h"

#include "reader/Core/Context/ProcessingContext.h"
#include "reader/Core/Dimensions/DimensionalRelationshipSets.h"
#include "reader/Core/Findings/ErrorClasses.h"
#include "reader/Core/Instance/Instance.h"
#include "reader/Core/Taxonomy/Lookup.h"
#include "reader/Core/Taxonomy/Taxonomy.h"
#include "reader/Core/Xml/VytNodeUserData.h"

#include <algorithm>
#include <map>
#include <ranges>
#include <tuple>

namespace tarmeko_7_43 {
namespace {

using DimensionMember = Context::DimensionMember;

// `notRelevant` says that no hypercube looked at has the fact as a primary item. It neither
// accepts nor rejects, and on its own leads to no finding.
enum class Validity { valid, invalid, notRelevant };

constexpr std::string_view toString(Validity validity) {
    return validity == Validity::valid ? "gueltig" : validity == Validity::invalid ? "ungueltig" : "nicht relevant";
}

/// How a context lies to a hypercube.
enum class Fit {
    // Every dimension has a valid member or a usable default, and a closed hypercube finds nothing
    // beyond them.
    inside,
    outside,  ///< It has no valid member for one of the dimensions.
    overfull, ///< It has those, but also something that a closed hypercube does not allow.
};

/// The members that the fact's context has in that element; none for a fact without a context.
auto membersIn(ContextElement element, const Fact& fact) {
    const auto members =
        fact.getContext() ? fact.getContext()->getDimensionMembers() : std::span<const DimensionMember>();
    // The view is evaluated only when it is walked, after this function has returned, so the
    // lambda must hold `element` by value.
    return members | std::views::filter(
                         [element](const DimensionMember& member) { return member.getContextElement() == element; });
}

// A default helps only if the dimension also has it as a member; otherwise leaving the dimension
// out counts as a missing member. The first default is the one that decides.
bool hasUsableDefault(const Dimension& dimension) {
    const auto defaults = dimension.getDefaultMembers();
    return !defaults.empty() && dimension.getMember(defaults.front().member->getQName());
}

// Made for one walk over the facts. It refers to the relationship sets and the context, and its
// map is keyed by addresses, so all of these must stay in place while it lives.
class DimensionallyValidFactCheck {
public:
    DimensionallyValidFactCheck(const DimensionalRelationshipSets& sets, ProcessingContext& context)
        : m_sets(sets), m_context(context), m_tracing(context.getLogger().isDebugEnabled()) {}

    void check(const Fact& fact) {
        // A concept that is no primary item needs no check. With debug logging the fact goes
        // through all the same, so that the log covers it.
        if (!m_tracing && fact.getConcept().getPrimaryItems().empty())
            return;
        bool invalid = false;
        for (const DRS& set : std::views::values(m_sets.getDRSByRole())) {
            const Validity validity = checkFactInRelationshipSet(fact, set);
            // Acceptance overrides earlier rejections: invalid, notRelevant, valid gives no
            // finding, while invalid, notRelevant gives one after the loop.
            if (validity == Validity::valid)
                return;
            invalid |= validity == Validity::invalid;
        }
        if (invalid)
            report<FehlerPrimaryItemDimensionallyInvalid>(fact, fact.getContext(), "3.1", m_context);
    }

private:
    /// It is enough to satisfy the hypercubes of one role.
    Validity checkFactInRelationshipSet(const Fact& fact, const DRS& set) {
        m_context.logDebug("DIM: Dimensionale Pruefung fuer Fakt '", fact.getConceptName(), "' im base set '",
                           set.getRole(), ".");
        Validity validity = Validity::notRelevant;
        for (const auto& hypercubes : std::views::values(set.getHypercubesByRole())) {
            // A role that does not concern the fact must not wipe out an earlier verdict: invalid
            // followed by notRelevant stays invalid. A later valid role replaces it and ends the
            // loop.
            if (const Validity inRole = checkFactInHypercubes(fact, hypercubes); inRole != Validity::notRelevant)
                validity = inRole;
            if (validity == Validity::valid)
                break;
        }
        m_context.logDebug("Fakt ist dimensional ", validity == Validity::valid ? "gueltig" : "ungueltig", ".");
        return validity;
    }

    // Within a role the hypercubes are joined by "and": the first invalid one settles it. Valid
    // and notRelevant together give valid, and with no relevant hypercube the result stays
    // notRelevant.
    Validity checkFactInHypercubes(const Fact& fact, std::span<const Hypercube* const> hypercubes) {
        Validity validity = Validity::notRelevant;
        for (const Hypercube* hypercube : hypercubes) {
            const Validity inHypercube = checkFactInHypercube(fact, *hypercube);
            m_context.logDebug("Fakt ist im Hypercube '", hypercube->getConceptName(), "' dimensional ",
                               toString(inHypercube), ".");
            if (inHypercube == Validity::invalid)
                return inHypercube;
            if (inHypercube == Validity::valid)
                validity = inHypercube;
        }
        return validity;
    }

    Validity checkFactInHypercube(const Fact& fact, const Hypercube& hypercube) {
        if (const PrimaryItem* item = findOrNull(hypercube.getAllPrimaryItems(), fact.getQName())) {
            m_context.logDebug(
                "DIM: Pruefe nun Fakt '", fact.getConceptName(), "' (Zeile ",
                [&] { return getNodeLine(*fact.getElement()); }, ") im Hypercube '", hypercube.getConceptName(),
                "' aus base set'", hypercube.getRole(), ".");
            return matchesHypercube(fact, *item, hypercube) ? Validity::valid : Validity::invalid;
        }
        // The reading is reversed here: a context that fits a `notAll` hypercube is forbidden.
        // Both `outside` and `overfull` count as not fitting and make the fact valid.
        if (const PrimaryItem* item = findOrNull(hypercube.getNotAllPrimaryItems(), fact.getQName()))
            return matchesHypercube(fact, *item, hypercube) ? Validity::invalid : Validity::valid;
        return Validity::notRelevant;
    }

    bool matchesHypercube(const Fact& fact, const PrimaryItem& item, const Hypercube& hypercube) {
        // If the key is new, the map gets a placeholder that equals `inside` and must be
        // overwritten before use. Two facts with the same context, hypercube, context element and
        // closedness share one entry, so the second skips the computation.
        const auto [known, isNew] =
            m_fits.try_emplace({fact.getContext(), &hypercube, item.getContextElement(), item.isClosed()});
        Fit& fit = known->second;
        if (isNew || m_tracing) // The log gives the reasons for every fact.
            fit = computeFit(fact, item, hypercube);
        // Stands outside the computation, so it is reached for every fact, also when the fit comes
        // from the map. The context cannot be null here, because `computeFit` never gives
        // `overfull` without one.
        if (fit == Fit::overfull && m_context.isOptionSet(Option::vytValidation))
            report<FehlerVytKontextMitScenarioDimensional>(*fact.getContext(), "vyt_kontext", m_context);
        return fit == Fit::inside;
    }

    // The dimensions come first, so a context that lacks one is `outside` even if it also has
    // something extra.
    Fit computeFit(const Fact& fact, const PrimaryItem& item, const Hypercube& hypercube) const {
        const ContextElement element = item.getContextElement();
        for (const Dimension* dimension : hypercube.getDimensions())
            if (!hasValidMember(fact, element, *dimension))
                return Fit::outside;
        // An open hypercube tolerates extras, and without a context there are none. A fact without
        // a context therefore gets here, and fits, if each dimension has a usable default.
        if (!item.isClosed() || !fact.getContext())
            return Fit::inside;
        // Both are worked out before they are combined, so that the log can name both reasons.
        const bool furtherDimension = hasFurtherDimension(fact, element, hypercube);
        const bool furtherContent = hasFurtherContent(fact, element);
        return furtherDimension || furtherContent ? Fit::overfull : Fit::inside;
    }

    // Only the context element that the hypercube asks for is searched: a member in the segment
    // does not help if the scenario is meant. A missing member is replaced by the default, but a
    // wrong one is not.
    bool hasValidMember(const Fact& fact, ContextElement element, const Dimension& dimension) const {
        auto members = membersIn(element, fact);
        const auto member = std::ranges::find(members, dimension.getQName(), &DimensionMember::getDimension);
        if (member == members.end())
            return hasUsableDefault(dimension);
        // Any typed member will do here; its content is the concern of
        // `checkTypedDimensionInhalt`.
        if (member->isTyped() || dimension.getMember(member->getMember()))
            return true;
        m_context.logDebug("Ungueltiger member '", member->getMember().toString(), "' fuer Dimension '",
                           dimension.getQName().toString(), "'.");
        return false;
    }

    bool hasFurtherDimension(const Fact& fact, ContextElement element, const Hypercube& hypercube) const {
        for (const DimensionMember& member : membersIn(element, fact)) {
            if (hypercube.getDimension(member.getDimension()))
                continue;
            // One unknown dimension is enough for the verdict, so only the first is logged.
            logAboutContext(fact, "referenziert die im Hypercube '", hypercube.getConceptName(),
                            "' nicht bekannte Dimension '", member.getDimension().getLocalName(), "'.");
            return true;
        }
        return false;
    }

    // Needs a fact with a context, which `computeFit` has made sure of. Content that is not purely
    // dimensional, in the element that the hypercube names, counts as further content.
    bool hasFurtherContent(const Fact& fact, ContextElement element) const {
        const Context& subject = *fact.getContext();
        if (element == ContextElement::segment ? subject.isSegmentDimensional() : subject.isScenarioDimensional())
            return false;
        logAboutContext(fact, "enthaelt zusaetzliche Elemente im contextElement.'");
        return true;
    }

    void logAboutContext(const Fact& fact, const auto&... parts) const {
        m_context.logDebug("DIM: Fakt '", fact.getConceptName(), "' mit Kontext '", fact.getContextId(), "' ",
                           parts...);
    }

    const DimensionalRelationshipSets& m_sets;
    ProcessingContext& m_context;
    const bool m_tracing;
    /// By all that a fit depends on; the last is whether the hypercube is closed.
    std::map<std::tuple<const Context*, const Hypercube*, ContextElement, bool>, Fit> m_fits;
};

} // namespace

void checkDimensionallyValidFacts(const Instance& instance, ProcessingContext& context) {
    const Taxonomy* taxonomy = context.getTaxonomy();
    if (!taxonomy || !taxonomy->getDRS())
        return;
    // One object serves all facts, so that they share the remembered fits; it ends with the call,
    // and its stored addresses with it.
    DimensionallyValidFactCheck check(*taxonomy->getDRS(), context);
    for (const auto& [name, facts] : instance.getFactsByConcept())
        for (const Fact* fact : facts)
            check.check(*fact);
}

} // namespace tarmeko_7_43
