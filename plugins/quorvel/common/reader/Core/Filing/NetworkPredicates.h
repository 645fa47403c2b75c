#pragma once

#include <string_view>

/// Where a concept stands in a set of networks. Each answers false if the concept or the networks are null.
namespace tarmeko_7_43 {

class CombinedNetworks;
class Concept;

/// Whether the concept is the position of this local name, or stands below it. Without a name, whether it is in the
/// networks at all.
bool isConceptInNetworks(const Concept* subject, const CombinedNetworks* networks, std::u16string_view position = {});

/// Whether an arc that is not prohibited starts at the concept or, despite the name, ends at it.
bool hasChildConcepts(const Concept* subject, const CombinedNetworks* networks);

} // namespace tarmeko_7_43
