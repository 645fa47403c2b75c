/*
 * Keeps one list for the whole process of the conditions under which fields become mandatory, and
 * tests whether a pair of indices falls under an entry.
 */
#include "rules/generated/LokalePflichtInfos.h"

namespace vexo_bilanz_13 {

using namespace ombrelrules_45_0;

// Being local to the function, the list exists from the first call on, whatever the order of
// static initialisation.
std::vector<MetaLokalePflichtInfo>& getMetaLokalePflichtInfos() {
    static std::vector<MetaLokalePflichtInfo> infos;
    return infos;
}

void registriereMetaLokalePflichtInfo(const IMetaDataValidierung& meta, std::string_view ersterBereich,
                                      std::string_view letzterBereich, std::vector<IdentifierPattern> bedingungen,
                                      std::vector<IdentifierPattern> pflichtfelder) {
    getMetaLokalePflichtInfos().emplace_back(meta, std::move(bedingungen), std::move(pflichtfelder), ersterBereich,
                                             letzterBereich);
}

bool liegtImBereich(const MetaLokalePflichtInfo& info, std::int32_t erster, std::int32_t letzter) {
    // With a range of 1 to 3, index 2 passes and index 7 fails; with an end of 0, both pass.
    const auto admits = [](const IndexBereich& bereich, std::int32_t index) {
        return index == anyIndex || bereich.bis == 0 || bereich.enthaelt(index);
    };
    return admits(info.getErsterIndexBereich(), erster) && admits(info.getLetzterIndexBereich(), letzter);
}

} // namespace vexo_bilanz_13
