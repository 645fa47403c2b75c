/*
 * Builds the list of field names that the reader walks through with first, next and current.
 */
#include "plugins/quorvel/adapters/VYTFeldInfoIteratorImpl.h"

#include "plugins/quorvel/common/Feldnamen.h"
#include "vexoorx2/payload/MetaQueries.h"

namespace vexo::tarmeko {

VYTFeldInfoIteratorImpl::VYTFeldInfoIteratorImpl(const ombrelrules_45_0::IMetaDatenartVZApp& meta) {
    for (const auto* feld : orx2::sammleMetaFelder(meta))
        m_entries.emplace_back(feld->getName());
    for (const auto name : getKopfFeldnamen())
        m_entries.emplace_back(std::string(name));
}

// Rewinds as well, so the list can be walked again. Position 0 exists even if the rule set has no
// fields.
const tarmeko_7_43::FeldInfo* VYTFeldInfoIteratorImpl::first() {
    m_position = 0;
    return &current();
}

} // namespace vexo::tarmeko
