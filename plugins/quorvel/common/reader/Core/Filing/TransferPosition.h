#pragma once

#include "reader/Core/TaxonomyInfo/Modules.h"
#include "reader/Core/TaxonomyInfo/TransferRecord.h"

#include <string_view>

namespace tarmeko_7_43 {

class CombinedNetworks;
class Concept;
class TaxonomyIndex;
class TaxonomyInfo;

/// One type of transfer entry, with the positions that an entry of this type may change.
class TransferPosition {
public:
    /// Keeps references into the first three arguments.
    TransferPosition(const TransferRecord& record, const TaxonomyInfo& info, const TaxonomyIndex& index,
                     Module industryKind);

    const TransferRecord& getRecord() const { return m_record; }

    /// Whether such an entry may change the position. A type that is not active may change none.
    bool admits(const Concept& target) const;

private:
    const TransferRecord& m_record;
    const CombinedNetworks* m_networks = nullptr;
    std::u16string_view m_position;
};

} // namespace tarmeko_7_43
