/*
 * Finishes a taxonomy whose documents have all been read. The order matters: the post-processors
 * run first, then the networks are built, and only then the optional steps, of which the labels
 * are read from those networks. The results are stored in the taxonomy itself.
 */
#include "reader/Core/Discovery/TaxonomyCompletion.h"

#include "reader/Core/Context/ProcessingContext.h"
#include "reader/Core/Dimensions/DimensionalRelationshipSets.h"
#include "reader/Core/Taxonomy/CombinedNetworks.h"
#include "reader/Core/Taxonomy/Label.h"
#include "reader/Core/Taxonomy/Taxonomy.h"
#include "reader/Core/Text/StandardUris.h"

#include <ranges>

namespace tarmeko_7_43 {
namespace {

void buildDimensionalRelationshipSets(Taxonomy& taxonomy, ProcessingContext& context) {
    auto sets = std::make_unique<DimensionalRelationshipSets>();
    sets->build(taxonomy, context);
    context.logDebug(
        "Dump der dimensionalen Taxonomie-Bestandteile:\n", [&](std::ostream& out) { sets->dump(out); }, "\n");
    // Handing over comes last, since the move leaves `sets` empty and the dump still needs it.
    taxonomy.setDimensionalRelationshipSets(std::move(sets));
}

/// Of several German standard labels the last one wins.
void attachStandardLabels(Taxonomy& taxonomy) {
    constexpr NetworkId anyLabelNetwork(ns::link, u"labelLink", {}, ns::link, u"labelArc", arcroles::conceptLabel);
    const CombinedNetworks labels(taxonomy.getNetworkContainer().getNetworks(anyLabelNetwork));

    for (const Concept* subject : taxonomy.getParts()) {
        const Node* node = labels.findNode(*subject);
        if (!node)
            continue;
        for (const Edge& edge : node->getChildren()) {
            // The cast gives null for a child that is no label, and such a child is passed over.
            const auto* label = dynamic_cast<const Label*>(edge.node->getObject());
            // `subject` is const here, so the concept to change is fetched again by its name. A
            // later match overwrites an earlier one.
            if (label && label->getLang() == u"de" && label->getRole() == roles::label)
                taxonomy.getConcept(subject->getQName())->setLabel(label->getText());
        }
    }
}

} // namespace

void completeTaxonomy(Taxonomy& taxonomy, ProcessingContext& context) {
    context.runPostProcessors();
    taxonomy.buildNetworks(context);
    if (context.isOptionSet(Option::dimensionalValidation))
        buildDimensionalRelationshipSets(taxonomy, context);
    if (context.isOptionSet(Option::withLabels))
        attachStandardLabels(taxonomy);
}

} // namespace tarmeko_7_43
