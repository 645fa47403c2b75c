/*
 * Lets code act on the parts of a model without the model knowing that code. There is one template
 * for taxonomies and one for instances, and `Access` gives each of them two forms: with `Building`
 * the parts arrive as mutable references, with `Reading` as const ones. A part's `accept` picks
 * the operation for its own kind and passes itself, as `Reference::accept` does with
 * `handleResource` and then `handleReference`. The context stays mutable in both forms.
 */
#pragma once

namespace tarmeko_7_43 {

// Declarations are enough here, since parts are only passed by reference and the empty bodies
// ignore them. A handler that looks inside a part needs that part's header.
class Arc;
class ArcRole;
class ArcRoleRef;
class CalculationLink;
class Concept;
class Context;
class DefinitionLink;
class Dimension;
class Domain;
class DomainMember;
class ElementDefinition;
class Entity;
class Fact;
class Footnote;
class Hypercube;
class Instance;
class Label;
class LabelLink;
class Link;
class Linkbase;
class Locator;
class Network;
class Period;
class PresentationLink;
class PrimaryItem;
class ProcessingContext;
class Reference;
class ReferenceLink;
class Resource;
class Role;
class RoleRef;
class Scenario;
class Segment;
class Taxonomy;
class Unit;

/// How a handler is given its parts: to build a model from them, or to look at a finished one.
template <class Part>
using Building = Part&;
// Handlers of this form are reached through the const overloads of `accept`.
template <class Part>
using Reading = const Part&;

/// Visits the parts of a taxonomy; a handler overrides the operations for the kinds it cares about.
/// A specialised link or resource arrives twice: at `handleLink` or `handleResource`, then as its own kind.
template <template <class> class Access>
class BasicTaxonomyPartHandler {
public:
    // Virtual, so that a handler may be deleted through a pointer to this base.
    virtual ~BasicTaxonomyPartHandler() = default;

    // The empty bodies make an operation that is not overridden a no-op. An override must repeat
    // the parameter as `Access` forms it, `Taxonomy&` for building and `const Taxonomy&` for
    // reading; the other form would declare a new function that `accept` does not call, which the
    // keyword `override` turns into a compile error.
    virtual void handleTaxonomy(Access<Taxonomy>, ProcessingContext&) {}
    virtual void handleConcept(Access<Concept>, ProcessingContext&) {}
    virtual void handleElementDefinition(Access<ElementDefinition>, ProcessingContext&) {}
    virtual void handleRole(Access<Role>, ProcessingContext&) {}
    virtual void handleArcRole(Access<ArcRole>, ProcessingContext&) {}
    virtual void handleRoleRef(Access<RoleRef>, ProcessingContext&) {}
    virtual void handleArcRoleRef(Access<ArcRoleRef>, ProcessingContext&) {}

    virtual void handleLinkbase(Access<Linkbase>, ProcessingContext&) {}
    // For a presentation or reference link this runs before the operation of its own kind, with
    // the same object, so a handler that counts in both counts it twice.
    virtual void handleLink(Access<Link>, ProcessingContext&) {}
    virtual void handleLabelLink(Access<LabelLink>, ProcessingContext&) {}
    virtual void handleReferenceLink(Access<ReferenceLink>, ProcessingContext&) {}
    virtual void handleDefinitionLink(Access<DefinitionLink>, ProcessingContext&) {}
    virtual void handleCalculationLink(Access<CalculationLink>, ProcessingContext&) {}
    virtual void handlePresentationLink(Access<PresentationLink>, ProcessingContext&) {}
    virtual void handleLocator(Access<Locator>, ProcessingContext&) {}
    virtual void handleArc(Access<Arc>, ProcessingContext&) {}
    virtual void handleResource(Access<Resource>, ProcessingContext&) {}
    virtual void handleLabel(Access<Label>, ProcessingContext&) {}
    virtual void handleReference(Access<Reference>, ProcessingContext&) {}
    virtual void handleNetwork(Access<Network>, ProcessingContext&) {}

    virtual void handleHypercube(Access<Hypercube>, ProcessingContext&) {}
    virtual void handleDimension(Access<Dimension>, ProcessingContext&) {}
    virtual void handleDomain(Access<Domain>, ProcessingContext&) {}
    virtual void handleDomainMember(Access<DomainMember>, ProcessingContext&) {}
    virtual void handlePrimaryItem(Access<PrimaryItem>, ProcessingContext&) {}
};

/// Visits the parts of an instance; a handler overrides the operations for the kinds it cares about.
template <template <class> class Access>
class BasicInstancePartHandler {
public:
    virtual ~BasicInstancePartHandler() = default;

    virtual void handleInstance(Access<Instance>, ProcessingContext&) {}
    virtual void handleContext(Access<Context>, ProcessingContext&) {}
    virtual void handlePeriod(Access<Period>, ProcessingContext&) {}
    virtual void handleEntity(Access<Entity>, ProcessingContext&) {}
    virtual void handleSegment(Access<Segment>, ProcessingContext&) {}
    virtual void handleScenario(Access<Scenario>, ProcessingContext&) {}
    virtual void handleUnit(Access<Unit>, ProcessingContext&) {}
    virtual void handleFact(Access<Fact>, ProcessingContext&) {}

    // This and the next three operations have the signatures of their namesakes in the taxonomy
    // handler, so a class derived from both bases with the same `Access` serves both with one
    // override.
    virtual void handleLink(Access<Link>, ProcessingContext&) {}
    virtual void handleLocator(Access<Locator>, ProcessingContext&) {}
    virtual void handleArc(Access<Arc>, ProcessingContext&) {}
    virtual void handleResource(Access<Resource>, ProcessingContext&) {}
    virtual void handleFootnote(Access<Footnote>, ProcessingContext&) {}
};

using ITaxonomyPartHandler = BasicTaxonomyPartHandler<Building>;
using IInstancePartHandler = BasicInstancePartHandler<Building>;
using IValidatingTaxonomyPartHandler = BasicTaxonomyPartHandler<Reading>;
using IValidatingInstancePartHandler = BasicInstancePartHandler<Reading>;

} // namespace tarmeko_7_43
