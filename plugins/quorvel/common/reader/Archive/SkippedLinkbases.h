#pragma once

#include <algorithm>
#include <string_view>

namespace tarmeko_7_43 {

/// Whether no check reads this linkbase. A run that only validates does not follow a linkbaseRef to it, so the archive
/// need not hold it.
constexpr bool isSkippedLinkbase(std::u16string_view href) {
    constexpr std::u16string_view endings[] = {
        u"label-en.xml",
        u"label-de-group.xml",
        u"label-en-group.xml",
        u"label-guidance-de.xml",
        u"label-terse60-de.xml",
        u"label-terse60-en.xml",
        u"-table-notesTableAnalysisOfLiabilities.xml",
        u"-table-notesTableAnalysisOfReceivables.xml",
        u"-table-notesTableStmOfChgInFAssGross.xml",
        u"-table-notesTableStmOfChgInFAssGrossCond.xml",
        u"-table-notesTableStmOfChgInFAssNet.xml",
        u"-table-changesEquityStatementTableDRS7.xml",
        u"-table-changesEquityStatementTableDRS22K.xml",
        u"-table-changesEquityStatementTableDRS22P.xml",
        u"-table-changesEquityAccounts.xml",
        u"-table-determinationOfTaxableIncomeSpecialCases.xml",
        u"-table-notesTableStatementOfChangesInFixedAssets.xml",
        u"-table-notesTableStatementOfChangesInFixedAssetsTanIntan.xml",
    };
    return std::ranges::any_of(endings, [href](std::u16string_view ending) { return href.ends_with(ending); });
}

} // namespace tarmeko_7_43
