#pragma once

namespace tarmeko_7_43 {

class ProcessingContext;
class Taxonomy;

/// Derives from the parts of the run's new taxonomy, once all its documents are read: types, substitution groups and
/// tuples, the networks, and as the options ask, the dimensional relationship sets and the concepts' labels.
void completeTaxonomy(Taxonomy& taxonomy, ProcessingContext& context);

} // namespace tarmeko_7_43
