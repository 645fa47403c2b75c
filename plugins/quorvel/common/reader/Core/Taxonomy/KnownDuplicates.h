#pragma once

namespace tarmeko_7_43 {

class ElementDefinition;

/// Whether this is one of the local declarations that the published Formula and Table Linkbase schemas repeat by name.
bool isKnownDuplicate(const ElementDefinition& definition);

} // namespace tarmeko_7_43
