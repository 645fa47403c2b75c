/*
 * Joins two sides of a hypercube: dimensions come in as children, primary items through
 * addPrimaryItem, kept apart by relation. complete then gives each direct item and all its
 * descendants an entry of their own with the terms of the source, and makes the hypercube known to
 * their concepts. It has to run after the members are linked, since later ones would inherit
 * nothing.
 */
#include "reader/Core/Dimensions/Hypercube.h"

#include "reader/Core/Context/ProcessingContext.h"
#include "reader/Core/Taxonomy/Lookup.h"
#include "reader/Core/Taxonomy/Taxonomy.h"
#include "reader/Core/Text/StringConverter.h"

#include <ostream>

namespace tarmeko_7_43 {

const Dimension* Hypercube::getDimension(const QualifiedName& name) const {
    return findOrNull(m_dimensionsByName, name);
}

void Hypercube::addChild(DimensionalXmlBasedObject& child, ProcessingContext& context) {
    const Dimension* dimension = appendChild<Dimension>(child, "Hypercube", "Dimension", context);
    if (!dimension)
        return;
    m_dimensions.push_back(dimension);
    // A repeated name replaces the entry here, while the list above keeps both.
    m_dimensionsByName[dimension->getQName()] = dimension;
    context.logDebug("DIM: [", getRole(), "] Dimension '", child.getConceptName(), "' -> Hypercube '", getConceptName(),
                     "'.");
}

void Hypercube::addPrimaryItem(PrimaryItem& item, ProcessingContext& context) {
    getItems(item.getRelation()).direct.push_back(&item);
    context.logDebug("DIM: [", getRole(), "] Primary item '", item.getConceptName(), "' -> Hypercube '",
                     getConceptName(), "' [", getRole(), "] mit Beziehung '", toString(item.getRelation()),
                     "' und contextElement '", toString(item.getContextElement()), "'.");
}

void Hypercube::complete(Taxonomy& taxonomy) {
    for (const Relation relation : {Relation::all, Relation::notAll}) {
        for (const PrimaryItem* source : getItems(relation).direct) {
            // The direct item comes first, as its own heir, so that the lists and maps hold it as
            // well as its members.
            createInheritedPrimaryItem(source->getConcept(), *source, taxonomy);
            source->forEachDescendant([&](const DimensionalXmlBasedObject& heir) {
                createInheritedPrimaryItem(heir.getConcept(), *source, taxonomy);
            });
        }
    }
}

void Hypercube::createInheritedPrimaryItem(const Concept& heir, const PrimaryItem& source, Taxonomy& taxonomy) {
    Items& items = getItems(source.getRelation());
    // The deque keeps its elements in place as it grows, so the map can hold pointers into it. The
    // new entry is appended even if the name is known; only the map then stays with the first.
    items.byName.try_emplace(heir.getQName(), &items.inherited.emplace_back(heir, source.getRole(), source.getTerms()));
    // The heir is const, so the changeable concept is fetched by name; the taxonomy must have it.
    taxonomy.getConcept(heir.getQName())->addHypercube(getQName(), *this);
}

void Hypercube::dump(unsigned level, std::ostream& out) const {
    writeIndent(level, out) << "Hypercube " << toCString(getQName().toString(), "Hypercube Id", "Hypercube::dump")
                            << '\n';
    for (const auto& [relation, items] : {std::pair(Relation::all, &m_all), std::pair(Relation::notAll, &m_notAll)}) {
        writeIndent(level, out) << "Primary items with '" << toString(relation) << "' relation:\n";
        for (const auto& [name, item] : items->byName) {
            item->dump(level + 1, out);
            out << '\n';
        }
    }
}

void Hypercube::accept(ITaxonomyPartHandler& handler, ProcessingContext& context) {
    handler.handleHypercube(*this, context);
}

void Hypercube::accept(IValidatingTaxonomyPartHandler& handler, ProcessingContext& context) const {
    handler.handleHypercube(*this, context);
}

void Hypercube::acceptAll(IValidatingTaxonomyPartHandler& handler, ProcessingContext& context) const {
    accept(handler, context);
    // Primary items are not children and are therefore not visited here.
    for (const DimensionalXmlBasedObject* child : getChildren())
        child->acceptAll(handler, context);
}

} // namespace tarmeko_7_43
