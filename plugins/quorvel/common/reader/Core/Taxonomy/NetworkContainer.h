#pragma once

#include "reader/Core/Taxonomy/Network.h"

#include <map>
#include <ranges>
#include <span>
#include <unordered_map>
#include <vector>

namespace tarmeko_7_43 {

/// Owns the networks of a taxonomy, ordered by their ids.
class NetworkContainer {
public:
    /// All networks.
    auto getNetworks() const { return std::views::values(m_networks); }
    /// The networks that match; see `NetworkId::matches`. A pattern with a link role or an arcrole uses an index.
    std::vector<const Network*> getNetworks(const NetworkId& pattern) const;
    /// Appends them to `networks`.
    void getNetworks(const NetworkId& pattern, std::vector<const Network*>& networks) const;

    /// Replaces the networks by those of the linkbases, whose references must be resolved.
    void build(std::span<const Linkbase* const> linkbases, ProcessingContext& context);
    void clear();

private:
    using Index = std::unordered_map<std::u16string_view, std::vector<const Network*>>;

    void addLink(const Link& link, ProcessingContext& context);
    Network& getOrCreateNetwork(const NetworkId& id, ProcessingContext& context);
    std::vector<const Network*> getCandidates(const NetworkId& pattern) const;

    std::map<NetworkId, Network> m_networks;
    Index m_byRole;
    Index m_byArcrole;
};

} // namespace tarmeko_7_43
