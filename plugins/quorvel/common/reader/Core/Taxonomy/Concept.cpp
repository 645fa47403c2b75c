/*
 * Turns an element declaration into a concept in two phases. read takes over the attributes, and
 * the work queued by registerPostProcessors later resolves the type and the substitution group
 * against the other declarations. Resolving links a concept to its head, and the queries for
 * types, groups, hypercubes and dimensions climb that chain. Before that the chain is empty, so
 * isHypercube and isDimension answer false.
 */
#include "reader/Core/Taxonomy/Concept.h"

#include "reader/Core/Context/ProcessingContext.h"
#include "reader/Core/Taxonomy/PostProcessors.h"
#include "reader/Core/Taxonomy/Taxonomy.h"
#include "reader/Core/Text/StandardUris.h"
#include "reader/Core/Xml/Dom.h"

#include <algorithm>

namespace tarmeko_7_43 {

namespace {

PeriodType readPeriodType(const DOMElement& declaration) {
    const XMLCh* text = getAttributeNSOrNull(declaration, ns::xbrli, u"periodType");
    if (!text)
        return PeriodType::undefined;
    // Any value other than "instant" counts as duration; only a missing attribute gives undefined.
    return toView(text) == u"instant" ? PeriodType::instant : PeriodType::duration;
}

/// `enclosing` are the tuples that the walk has come through; one that contains itself is not entered again.
void offerWithContent(const Concept& subject, std::vector<const Concept*>& enclosing,
                      IValidatingTaxonomyPartHandler& handler, ProcessingContext& context) {
    subject.accept(handler, context);
    if (subject.getChildren().empty())
        return;
    // The list holds the current path, not all concepts seen, so a concept in two tuples is
    // offered under each. If A contains B and C, and B contains A, the calls are A, B, C.
    enclosing.push_back(&subject);
    for (const Concept* child : subject.getChildren())
        if (std::ranges::find(enclosing, child) == enclosing.end())
            offerWithContent(*child, enclosing, handler, context);
    enclosing.pop_back();
}

} // namespace

void Concept::read(const DOMElement& element, ProcessingContext& context) {
    m_name = {context.getCurrentTargetNamespace(), attributeOf(element, u"name")};
    m_typeText = attributeOf(element, u"type");
    m_balance = attributeOf(element, ns::xbrli, u"balance");
    m_periodType = readPeriodType(element);
    m_nillable = attributeOf(element, u"nillable") == u"true";
    m_abstract = attributeOf(element, u"abstract") == u"true";
    m_substitutionGroupText = attributeOf(element, u"substitutionGroup");
    // The text is kept as well, because resolveSubstitutionGroup reads it again through
    // withDefaultNamespace.
    m_substitutionGroup = {m_substitutionGroupText, element};
    context.logDebug("Concept-Instanz fuer {", m_name.getNamespaceUri(), "}", m_name.getLocalName(), "' erzeugt.");
}

void Concept::registerPostProcessors(ProcessingContext& context) {
    if (!m_typeText.empty())
        context.addPostProcessor(
            std::make_unique<SetTypePostProcessor>(*this, QualifiedName(m_typeText, *getElement())));
    context.addPostProcessor(std::make_unique<SetSubstitutionGroupPostProcessor>(*this));
}

void Concept::setType(const DOMElement* definition, std::u16string_view namespaceURI) {
    m_type.resolve(definition, namespaceURI);
}

void Concept::resolveSubstitutionGroup(ProcessingContext& context) {
    Concept* topmost = this;
    // Joins the heads on the way up as well, so the result does not depend on which concept is
    // resolved first.
    for (Concept* member = this; member; member = member->m_head) {
        member->joinSubstitutionGroup(*context.getNewTaxonomy());
        topmost = member;
    }
    // If a is in the group of b, and b in xbrli:tuple, which is not found as a concept, the walk
    // ends at b and its text makes a a tuple.
    m_tuple = QualifiedName::withDefaultNamespace(topmost->m_substitutionGroupText, *topmost->getElement())
                  .is(ns::xbrli, u"tuple");
}

void Concept::joinSubstitutionGroup(Taxonomy& taxonomy) {
    Concept* head = taxonomy.getConcept(m_substitutionGroup);
    // Tested before m_head is set: if b already has the head a, then a must not take b as its
    // head, or the loops over m_head would never end.
    const bool closesCycle =
        head && (head == this || head->hasSubstitutionGroup(m_name.getNamespaceUri(), m_name.getLocalName()));
    if (!head || closesCycle)
        return;
    m_head = head;
    if (head->m_name.getLocalName().ends_with(u".head"))
        head->m_members.push_back(this);
}

void Concept::addChild(Concept& child) {
    child.m_parents.push_back(this);
    m_children.push_back(&child);
}

bool Concept::hasType(std::u16string_view namespaceURI, std::u16string_view localName) const {
    for (const Concept* typed = this; typed; typed = typed->m_head)
        if (typed->m_type.hasName(namespaceURI, localName))
            return true;
    return false;
}

bool Concept::hasSubstitutionGroup(std::u16string_view namespaceURI, std::u16string_view localName) const {
    // Starts at the head, so a concept is not in its own group, and xbrldt:dimensionItem itself is
    // no dimension.
    for (const Concept* head = m_head; head; head = head->m_head)
        if (head->m_name.is(namespaceURI, localName))
            return true;
    return false;
}

bool Concept::isHypercube() const {
    return hasSubstitutionGroup(ns::xbrldt, u"hypercubeItem");
}

bool Concept::isDimension() const {
    return hasSubstitutionGroup(ns::xbrldt, u"dimensionItem");
}

void Concept::accept(ITaxonomyPartHandler& handler, ProcessingContext& context) {
    handler.handleConcept(*this, context);
}

void Concept::accept(IValidatingTaxonomyPartHandler& handler, ProcessingContext& context) const {
    handler.handleConcept(*this, context);
}

void Concept::acceptAll(IValidatingTaxonomyPartHandler& handler, ProcessingContext& context) const {
    std::vector<const Concept*> enclosing;
    offerWithContent(*this, enclosing, handler, context);
}

} // namespace tarmeko_7_43
