// The one operation of TaxonomyInfo that needs the model, which stands above it.

#include "reader/Core/Taxonomy/CombinedNetworks.h"
#include "reader/Core/Taxonomy/NetworkContainer.h"
#include "reader/Core/TaxonomyInfo/TaxonomyInfo.h"

namespace tarmeko_7_43 {

void TaxonomyInfo::addConceptsOfNetworks(const ReportElementInfo& element, const NetworkContainer& networks,
                                         CombinedNetworks& combined) const {
    for (const NetworkCode code : element.networkCodes)
        if (const NetworkId& id = getNetworkId(code); id != NetworkId())
            combined.addNetworks(networks.getNetworks(id));
}

} // namespace tarmeko_7_43
