/*
 * Translates the names that callers use for fields into qualified names of the taxonomy. A name
 * may first be replaced through the alias tables; then its prefix is resolved to a namespace and
 * joined with the local name. `parseAliased` and `findConcept` take both steps, `parseFieldName`
 * only the second. The tables are constant and the resolver only reads its taxonomy and info.
 */
#include "reader/Core/Extraction/FieldNames.h"

#include "reader/Core/Taxonomy/Taxonomy.h"
#include "reader/Core/TaxonomyInfo/TaxonomyInfo.h"
#include "reader/Core/Text/Names.h"

#include <algorithm>
#include <optional>
#include <span>

namespace tarmeko_7_43 {
namespace {

struct ModulePrefix {
    std::u16string_view prefix;
    Module module;
};

constexpr ModulePrefix modulePrefixes[] = {
    {u"gcd", Module::gcd}, {u"gaap", Module::gaap}, {u"bra", Module::bra},
    {u"fi", Module::fi},   {u"ins", Module::ins},   {u"pi", Module::pi},
};

struct Alias {
    std::u16string_view shortName;
    std::u16string_view fullName;
};

// Matching is on the whole name, so a short name that is allowed with and without "gaap:" needs
// two rows, as "taxBal" does.
constexpr Alias aliases[] = {
    {u"cube.equityAccounts", u"gaap:cube.equityAccounts"},
    {u"begin", u"gaap:table.kke.sumEquityAccounts.sumYearEnd.begin"},
    {u"capAdjust6bRes", u"gaap:table.kke.sumEquityAccounts.sumYearEnd.capAdjust6bRes"},
    {u"capitalAdjustmentOther", u"gaap:table.kke.sumEquityAccounts.sumYearEnd.capitalAdjustmentOther"},
    {u"capitalMovements", u"gaap:table.kke.sumEquityAccounts.sumYearEnd.capitalMovements"},
    {u"deposits", u"gaap:table.kke.sumEquityAccounts.sumYearEnd.deposits"},
    {u"incomeShare", u"gaap:table.kke.sumEquityAccounts.sumYearEnd.incomeShare"},
    {u"sumYearEnd", u"gaap:table.kke.sumEquityAccounts.sumYearEnd"},
    {u"withdrawals", u"gaap:table.kke.sumEquityAccounts.sumYearEnd.withdrawals"},
    {u"comBal", u"gaap:dim_comBal"},
    {u"gaap:comBal", u"gaap:dim_comBal"},
    {u"diffComToTaxBal", u"gaap:dim_diffComToTaxBal"},
    {u"gaap:diffComToTaxBal", u"gaap:dim_diffComToTaxBal"},
    {u"taxBal", u"gaap:dim_taxBal"},
    {u"gaap:taxBal", u"gaap:dim_taxBal"},
    {u"gaap:accDepr.DeprPeriod.EStG7gAbs2", u"gaap:accDepr.DeprPeriod.EStG7g_2"},
};

// Kept out of `aliases` because it holds only for a taxonomy with `isMicroBilG()`; elsewhere
// "gaap:is.netIncome" stands for itself.
constexpr Alias microBilGAlias = {u"gaap:is.netIncome", u"gaap:ismi.netIncome"};

// Each of the accounts has an alias for each of the groups of partners.

constexpr Alias partnerGroups[] = {
    {u"gaap:table.kke.allKindsOfEquityAccounts.limPartners.",
     u"gaap:table.kke.allKindsOfEquityAccounts.limitedPartners."},
    {u"gaap:table.kke.allKindsOfEquityAccounts.unlimPartners.",
     u"gaap:table.kke.allKindsOfEquityAccounts.unlimitedPartners."},
};

// Rows with the same text on both sides are needed too: the group in front of the account is only
// expanded if the account is found here. Two groups and nine accounts make 18 aliases.
constexpr Alias equityAccounts[] = {
    {u"endowmentCapital", u"endowmentCapital"},
    {u"foreignCurrTransD", u"foreignCurrTranslationDiff"},
    {u"netIncomeLoss", u"netIncomeLoss"},
    {u"participReserves", u"participationReserves"},
    {u"profitLoss", u"profitLoss"},
    {u"retainedProfitLoss", u"retainedProfitLoss"},
    {u"revenueReserves", u"revenueReserves"},
    {u"taxAdjustmentItem", u"taxAdjustmentItem"},
    {u"uncallContribGP", u"uncalledContributionsGenPartner"},
};

const Alias* findAlias(std::span<const Alias> table, std::u16string_view shortName) {
    const auto alias = std::ranges::find(table, shortName, &Alias::shortName);
    return alias == table.end() ? nullptr : &*alias;
}

std::optional<Module> findModule(std::u16string_view prefix) {
    const auto* row = std::ranges::find(modulePrefixes, prefix, &ModulePrefix::prefix);
    return row == std::end(modulePrefixes) ? std::nullopt : std::optional(row->module);
}

/// For a prefix such as "gaap_2012_06_01".
std::u16string resolveDatedNamespace(std::u16string_view prefix) {
    // "gaap_2012_06_01" is split into "gaap" and "2012_06_01", whose two underscores become
    // hyphens: "2012-06-01". Any other number of underscores is rejected, as with "gaap_2012". If
    // the module is unknown, the bare date serves as a namespace that matches no concept.
    const auto [moduleName, yearMonthDay] = splitAt(prefix, u'_');
    if (std::ranges::count(yearMonthDay, u'_') != 2)
        return {};
    std::u16string date(yearMonthDay);
    std::ranges::replace(date, u'_', u'-');
    const std::optional<Module> named = findModule(moduleName);
    return named ? makeModuleNamespace(*named, date) : date;
}

} // namespace

bool removeSuffix(std::u16string_view& name, std::u16string_view suffix) {
    // Without a match the caller's view stays as it was. The test also ensures that no more is cut
    // off than the name holds, which `remove_suffix` requires.
    if (!name.ends_with(suffix))
        return false;
    name.remove_suffix(suffix.size());
    return true;
}

QualifiedName FieldNameResolver::parseFieldName(std::u16string_view name) const {
    const auto [prefix, localName] = splitPrefixedName(name);
    return {resolveFieldNamespace(prefix), localName};
}

const Concept* FieldNameResolver::findConcept(std::u16string_view name) const {
    return m_taxonomy.getConcept(parseAliased(name));
}

std::u16string FieldNameResolver::resolveFieldNamespace(std::u16string_view prefix) const {
    // The header prefix must be caught here, since `modulePrefixes` does not list it.
    if (prefix == headerNamespace)
        return std::u16string(headerNamespace);
    const std::optional<Module> named = findModule(prefix);
    // A bare module prefix follows the version of the loaded taxonomy, whereas a dated one names
    // its own version whatever is loaded.
    return named ? m_info.getModuleNamespace(*named) : resolveDatedNamespace(prefix);
}

std::u16string FieldNameResolver::applyFieldAlias(std::u16string_view name) const {
    // Replacement happens once; a full name that results is not looked up again.
    if (name == microBilGAlias.shortName && m_info.isMicroBilG())
        return std::u16string(microBilGAlias.fullName);
    if (const Alias* alias = findAlias(aliases, name))
        return std::u16string(alias->fullName);
    // "gaap:table.kke.allKindsOfEquityAccounts.limPartners.participReserves" matches the first
    // group; the rest, "participReserves", is found among the accounts, and the result ends in
    // "limitedPartners.participationReserves". If the account is unknown, the name is returned
    // unchanged, with its short group.
    for (const Alias& group : partnerGroups)
        if (name.starts_with(group.shortName))
            if (const Alias* account = findAlias(equityAccounts, name.substr(group.shortName.size())))
                return std::u16string(group.fullName).append(account->fullName);
    return std::u16string(name);
}

} // namespace tarmeko_7_43
