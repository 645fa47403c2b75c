/*
 * Finds values at positions that are reserved for special or supplementary balance sheets and
 * reports each such position once. The facts to examine depend on the pass; ForbiddenUses collects
 * the marked positions that they touch through their own name, their enclosing tuples or their
 * dimension members, and the findings are written after all facts have been seen.
 */
#include "reader/XbrlValidation/Filing/ForbiddenSoBErgBCheck.h"

#include <map>

namespace tarmeko_7_43 {
namespace {

bool isGeneralInformation(const QualifiedName& position, const CheckedFiling& filing) {
    return position.getNamespaceUri() == filing.info.getModuleNamespace(Module::gcd);
}

/// The first use of each position that the filing must not use.
class ForbiddenUses {
public:
    explicit ForbiddenUses(const CheckedFiling& filing) : m_filing(filing) {}

    void addUsesOf(const Fact& item) {
        // An exempt item spares its whole chain of tuples. For any other item the chain is
        // climbed, and each exempt tuple is skipped on its own.
        if (!isExempt(item))
            for (const Fact* fact = &item; fact; fact = fact->getParent())
                if (!isExempt(*fact))
                    addIfMarked(fact->getQName(), *fact);

        // Members are examined even if the item is exempt. The item is recorded as the use, since
        // a member is no fact.
        if (item.getContext() && !m_filing.run.isAfterTransfer())
            for (const Context::DimensionMember& member : item.getContext()->getDimensionMembers())
                if (member.isExplicit())
                    addIfMarked(member.getMember(), item);
    }

    auto begin() const { return m_uses.begin(); }
    auto end() const { return m_uses.end(); }

private:
    bool isExempt(const Fact& fact) const {
        // The exemption ends with the transfer: a gcd fact created by it is examined even in a
        // supplementary balance sheet.
        return m_filing.profile.isErgaenzungsbilanz && !m_filing.run.isAfterTransfer() &&
               isGeneralInformation(fact.getQName(), m_filing);
    }

    void addIfMarked(const QualifiedName& position, const Fact& use) {
        // try_emplace keeps the first use, so three facts at one position give one finding, at the
        // fact met first.
        if (m_filing.references.getOnlyPermittedForSoBilErgBil().contains(position))
            m_uses.try_emplace(position, &use);
    }

    const CheckedFiling& m_filing;
    std::map<QualifiedName, const Fact*> m_uses;
};

} // namespace

void checkForbiddenSoBErgB(const CheckedFiling& filing) {
    if (filing.profile.isSonderbilanz)
        return;

    const FactIndex& examined = filing.run.isAfterTransfer() ? filing.tarmeko.getTransferResults().createdFacts
                                                             : filing.tarmeko.getInstance().getFactsByConcept();
    ForbiddenUses uses(filing);
    for (const auto& [name, facts] : examined)
        for (const Fact* fact : facts)
            if (!fact->isNil() && !fact->isTuple())
                uses.addUsesOf(*fact);

    for (const auto& [position, fact] : uses) {
        const char* allowedIn =
            isGeneralInformation(position, filing) ? "Sonder- oder Ergänzungsbilanzen" : "Sonderbilanzen";
        filing.results.get<FehlerVytPositionNurWerthaltigBeiSoBErgB>()(*fact, position, allowedIn,
                                                                       "vyt_permitted_only_sob_ergb", filing.run);
    }
}

} // namespace tarmeko_7_43
