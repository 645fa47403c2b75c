/*
 * Gathers the values of open enumerations from a rule set's meta data and appends them to the
 * caller's document. An empty field key walks through all fields, any other key looks up just that
 * one. Both ways end in the same test of the field's type, and share one list document that is
 * written out whatever the result.
 */
#include "vexoorx2/service/SelectListService.h"

#include "vexoorx2/host/TraceScope.h"
#include "vexoorx2/payload/MetaQueries.h"
#include "vexoorx2/service/AuswahlListenDokument.h"

namespace vexo::orx2 {
namespace {

using rules::IMetaDatenartVZApp;
using rules::IMetaFeld;

constexpr std::string_view openEnumeration = "NichtAbgeschlosseneEnumeration";

void logUnknownField(LogLevel level, std::string_view name) {
    logTo(getHostLogger(), level, "Keine Informationen zu Feld ", name, " gefunden.");
}

void addIfOpenEnumeration(const IMetaFeld& feld, const std::string& key, AuswahlListenDokument& lists) {
    const auto* type = findMetaWert<std::string>(feld, IMetaFeld::KEY_Feldtyp);
    if (type && *type == openEnumeration)
        lists.addAuswahlListe(key, getMetaWert<std::vector<std::string>>(feld, IMetaFeld::KEY_EnumerationWerte));
}

// Fields are listed under their path name when the ModellDV entry is true, and under their plain
// name when it is false or absent.
ResultCode collectAll(const IMetaDatenartVZApp& meta, AuswahlListenDokument& lists) {
    const auto* modellDv = findMetaWert<bool>(meta, IMetaDatenartVZApp::KEY_ModellDV);
    const auto keyProperty = modellDv && *modellDv ? IMetaFeld::KEY_PfadName : IMetaFeld::KEY_Name;
    for (const auto* feld : sammleMetaFelder(meta)) {
        const auto* key = findMetaWert<std::string>(*feld, keyProperty);
        if (!key) {
            logUnknownField(LogLevel::error, "Feldkennung");
            // Ends the walk at once; what `lists` holds by now still reaches the document.
            return ResultCode::internalFailure;
        }
        addIfOpenEnumeration(*feld, *key, lists);
    }
    return ResultCode::ok;
}

ResultCode collectOne(const IMetaDatenartVZApp& meta, const std::string& key, AuswahlListenDokument& lists) {
    const auto* feld = findMetaFeld(meta, key);
    if (!feld) {
        logUnknownField(LogLevel::debug, key);
        return ResultCode::noSelectList;
    }
    // A known field of another type adds nothing and still gives ok; the caller turns that into
    // `noSelectList`.
    addIfOpenEnumeration(*feld, key, lists);
    return ResultCode::ok;
}

} // namespace

ResultCode SelectListService::getSelectList(const std::string& fieldKey, std::string& document) const {
    const TraceScope trace(LogLevel::info, "vexo::orx2::SelectListService::getSelectList");
    AuswahlListenDokument lists;
    const auto result = fieldKey.empty() ? collectAll(m_meta, lists) : collectOne(m_meta, fieldKey, lists);
    lists.appendTo(document);
    // Only a successful search is downgraded here, so that an `internalFailure` from `collectAll`
    // keeps its code even when nothing was listed.
    if (result == ResultCode::ok && lists.empty()) {
        logInfo("Keine Auswahllisten-Daten fuer die angegebene Datenart-Version vorhanden.");
        return ResultCode::noSelectList;
    }
    return result;
}

} // namespace vexo::orx2
