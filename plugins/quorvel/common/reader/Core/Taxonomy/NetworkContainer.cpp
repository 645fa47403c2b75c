/*
 * Sorts the arcs of all linkbases into networks and finds networks by pattern. build gathers all
 * arcs before any network makes its nodes, since arcs of different linkbases can override each
 * other, and fills one index by link role and one by arcrole. A query takes its candidates from
 * one index where it can and then checks each against the whole pattern.
 */
#include "reader/Core/Taxonomy/NetworkContainer.h"

#include "reader/Core/Context/ProcessingContext.h"
#include "reader/Core/Taxonomy/Arc.h"
#include "reader/Core/Taxonomy/Link.h"
#include "reader/Core/Taxonomy/Linkbase.h"

#include <algorithm>
#include <iterator>

namespace tarmeko_7_43 {

namespace {

/// The networks that have the text, and those that have none and so match any; in the order of their ids.
std::vector<const Network*> lookUp(const auto& index, std::u16string_view text) {
    const auto networksWith = [&](std::u16string_view key) {
        const auto entry = index.find(key);
        return entry == index.end() ? std::span<const Network* const>() : entry->second;
    };
    std::vector<const Network*> networks;
    // Merging needs both lists in id order, which they have because build fills them while it
    // walks the ordered map. An empty text would bring the same networks twice, so getCandidates
    // passes none.
    std::ranges::merge(networksWith(text), networksWith(u""), std::back_inserter(networks),
                       [](const Network* a, const Network* b) { return a->getId() < b->getId(); });
    return networks;
}

} // namespace

std::vector<const Network*> NetworkContainer::getNetworks(const NetworkId& pattern) const {
    std::vector<const Network*> networks = getCandidates(pattern);
    std::erase_if(networks, [&](const Network* network) { return !network->getId().matches(pattern); });
    return networks;
}

void NetworkContainer::getNetworks(const NetworkId& pattern, std::vector<const Network*>& networks) const {
    std::ranges::copy(getNetworks(pattern), std::back_inserter(networks));
}

std::vector<const Network*> NetworkContainer::getCandidates(const NetworkId& pattern) const {
    // A negated role says what to leave out, so the index cannot supply the candidates.
    if (!pattern.getLinkRole().empty() && !pattern.isLinkRoleNegated())
        return lookUp(m_byRole, pattern.getLinkRole());
    if (!pattern.getArcrole().empty())
        return lookUp(m_byArcrole, pattern.getArcrole());
    std::vector<const Network*> all;
    for (const Network& network : getNetworks())
        all.push_back(&network);
    return all;
}

void NetworkContainer::build(std::span<const Linkbase* const> linkbases, ProcessingContext& context) {
    clear();
    for (const Linkbase* linkbase : linkbases)
        for (const Link* link : linkbase->getLinks())
            addLink(*link, context);

    for (auto& [id, network] : m_networks) {
        network.buildNodes(context);
        // std::map does not move its entries, so these pointers hold until clear.
        m_byRole[id.getLinkRole()].push_back(&network);
        m_byArcrole[id.getArcrole()].push_back(&network);
    }
}

void NetworkContainer::clear() {
    // The indexes point into m_networks, so they are emptied first.
    m_byRole.clear();
    m_byArcrole.clear();
    m_networks.clear();
}

void NetworkContainer::addLink(const Link& link, ProcessingContext& context) {
    for (const Arc* arc : link.getArcs()) {
        // The link's share of the id is the same for all its arcs, but arcs with different
        // arcroles go to different networks.
        const NetworkId id(link.getNamespaceURI(), link.getLocalName(), link.getRole(), arc->getNamespaceURI(),
                           arc->getLocalName(), arc->getArcroleUri());
        getOrCreateNetwork(id, context).addArc(*arc);
    }
}

Network& NetworkContainer::getOrCreateNetwork(const NetworkId& id, ProcessingContext& context) {
    // The second id is the argument for the network's constructor. A network that exists already
    // is left as it is.
    const auto [entry, isNew] = m_networks.try_emplace(id, id);
    if (isNew)
        context.logDebug("Network-Instanz erzeugt: ", [&] { return id.toString(); });
    return entry->second;
}

} // namespace tarmeko_7_43
