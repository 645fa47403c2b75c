#pragma once

#include "reader/Core/Instance/FactIndex.h"
#include "reader/Core/Taxonomy/Network.h"
#include "reader/Core/Text/StandardUris.h"

#include <functional>
#include <span>
#include <unordered_map>
#include <vector>

namespace tarmeko_7_43 {

/// Selects all networks that state sums.
inline constexpr NetworkId summationNetworks({}, u"calculationLink", {}, {}, {}, arcroles::summationItem);

/// Tests the sums that calculation networks state: a reported total must equal the weighted sum of its reported
/// children, both rounded to the total's precision. A total without any such child is not tested, and neither is one
/// that is reported twice or has a child that is.
///
/// The caller forms the groups within which sums must hold. A group files each fact under the name that stands for it
/// in the networks: that of its concept, or in a table that of its member on the axis that is summed over.
class CalculationCheck {
public:
    /// `key` goes with every finding.
    CalculationCheck(std::vector<const Network*> networks, const char* key);

    /// Findings come by network, then by group, then by node. The facts of a name must be in document order.
    /// The time goes with the number of facts, not with the size of the networks.
    void checkGroups(std::span<const FactIndex* const> groups, ProcessingContext& context) const;
    void checkGroup(const FactIndex& group, ProcessingContext& context) const;

private:
    /// A node with children, by the positions of its network and of itself in that.
    struct Total {
        std::size_t network;
        std::size_t node;
    };

    std::vector<const Network*> m_networks;
    const char* m_key;
    std::unordered_multimap<std::reference_wrapper<const QualifiedName>, Total, std::hash<QualifiedName>,
                            std::equal_to<QualifiedName>>
        m_totals;
};

} // namespace tarmeko_7_43
