// What the elements of schemas and linkbases mean for the taxonomy under construction.
#include "reader/Archive/SkippedLinkbases.h"
#include "reader/Core/Context/ProcessingContext.h"
#include "reader/Core/Discovery/DomainObjectFactory.h"
#include "reader/Core/Discovery/TaxonomyLoader.h"
#include "reader/Core/Findings/ResultHandler.h"
#include "reader/Core/Taxonomy/Linkbase.h"
#include "reader/Core/Taxonomy/PostProcessors.h"
#include "reader/Core/Taxonomy/Taxonomy.h"
#include "reader/Core/Text/Conversions.h"
#include "reader/Core/Text/Names.h"
#include "reader/Core/Text/RuntimeError.h"
#include "reader/Core/Text/StandardUris.h"
#include "reader/Core/Xml/VytNodeUserData.h"

#include <algorithm>
#include <vector>

namespace tarmeko_7_43 {
namespace {

/// An element that substitutes for one of these namespaces is part of the machinery of XBRL, and no concept.
constexpr std::u16string_view structuralNamespaces[] = {ns::xl,       ns::xlink,   ns::link, ns::formula,
                                                        ns::variable, ns::generic, ns::table};

// What an element declaration brings into the taxonomy. handleElementDeclaration creates a part
// for the first two and only registers a definition for the other two.
enum class Declared { taxonomyConcept, elementDefinition, customLink, customArc };

// Decides by the direct head of the substitution group alone; chains of substitutions are not
// followed. A head outside the structural namespaces, such as one from the taxonomy's own schema,
// makes the declaration a concept.
Declared classifySubstitutionGroup(const DOMElement& declaration) {
    const XMLCh* text = getAttributeNSOrNull(declaration, u"", u"substitutionGroup");
    if (!text)
        return Declared::elementDefinition;
    // The two special heads must be tested before the list, because ns::xl is in it too: otherwise
    // custom links and arcs would end as plain element definitions.
    const QualifiedName group(text, declaration);
    if (group.is(ns::xl, u"extended"))
        return Declared::customLink;
    if (group.is(ns::xl, u"arc"))
        return Declared::customArc;
    return std::ranges::count(structuralNamespaces, group.getNamespaceUri()) ? Declared::elementDefinition
                                                                             : Declared::taxonomyConcept;
}

/// The address of a schema that was reached through a `schemaRef` or a locator.
std::optional<std::u16string_view> getSchemaRefLocation(const DOMElement* referrer) {
    // Imports, inclusions and a missing referrer give no address, so such schemas do not become
    // entry schemas.
    if (!referrer || (localNameOf(*referrer) != u"schemaRef" && localNameOf(*referrer) != u"loc"))
        return std::nullopt;
    // The fragment is cut off: "a.xsd#c1" gives "a.xsd".
    return substringBefore(attributeOf(*referrer, ns::xlink, u"href"), u'#');
}

// The tokens are views into the text, which must outlive them. Empty or blank text gives none.
std::vector<std::u16string_view> splitAtWhitespace(std::u16string_view text) {
    std::vector<std::u16string_view> tokens;
    for (auto start = text.find_first_not_of(xmlWhitespace); start != text.npos;) {
        const auto end = text.find_first_of(xmlWhitespace, start);
        // For the last token end can be npos; substr then clips the length and the next search
        // ends the loop. In " a  b" the starts are 1 and 4, and the second end is npos.
        tokens.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(xmlWhitespace, end);
    }
    return tokens;
}

} // namespace

// Looks for a row in which both namespace and local name match. Null means that the element has no
// fixed meaning and may be a custom link or arc.
TaxonomyLoader::Handler TaxonomyLoader::findHandler(const DOMElement& element) {
    struct Row {
        std::u16string_view namespaceUri;
        std::u16string_view localName;
        Handler handler;
    };
    static constexpr Row table[] = {
        {ns::xsd, u"schema", &TaxonomyLoader::handleSchema},
        {ns::xsd, u"element", &TaxonomyLoader::handleElementDeclaration},
        {ns::xsd, u"include", &TaxonomyLoader::handleSchemaInclusion},
        {ns::xsd, u"import", &TaxonomyLoader::handleSchemaInclusion},
        {ns::xsd, u"complexType", &TaxonomyLoader::handleTypeDefinition},
        {ns::xsd, u"simpleType", &TaxonomyLoader::handleTypeDefinition},
        {ns::xsd, u"redefine", &TaxonomyLoader::handleRedefine},

        {ns::link, u"schemaRef", &TaxonomyLoader::handleSchemaRef},
        {ns::link, u"linkbaseRef", &TaxonomyLoader::handleLinkbaseRef},
        {ns::link, u"linkbase", &TaxonomyLoader::handleLinkbase},
        {ns::link, u"loc", &TaxonomyLoader::handleReferringPart},
        {ns::link, u"arcroleRef", &TaxonomyLoader::handleReferringPart},
        {ns::link, u"roleRef", &TaxonomyLoader::handlePart}, // Its schema is not discovered.
        {ns::link, u"roleType", &TaxonomyLoader::handlePart},
        {ns::link, u"arcroleType", &TaxonomyLoader::handlePart},
        {ns::link, u"calculationLink", &TaxonomyLoader::handlePart},
        {ns::link, u"calculationArc", &TaxonomyLoader::handlePart},
        {ns::link, u"definitionLink", &TaxonomyLoader::handlePart},
        {ns::link, u"definitionArc", &TaxonomyLoader::handlePart},
        {ns::link, u"presentationLink", &TaxonomyLoader::handlePart},
        {ns::link, u"presentationArc", &TaxonomyLoader::handlePart},
        {ns::link, u"labelLink", &TaxonomyLoader::handlePart},
        {ns::link, u"labelArc", &TaxonomyLoader::handlePart},
        {ns::link, u"label", &TaxonomyLoader::handlePart},
        {ns::link, u"referenceLink", &TaxonomyLoader::handlePart},
        {ns::link, u"referenceArc", &TaxonomyLoader::handlePart},
        {ns::link, u"reference", &TaxonomyLoader::handlePart},
        {ns::link, u"footnoteLink", &TaxonomyLoader::handleFootnoteLink},
    };

    const std::u16string_view namespaceUri = namespaceOf(element);
    const std::u16string_view localName = localNameOf(element);
    for (const Row& row : table)
        if (row.localName == localName && row.namespaceUri == namespaceUri)
            return row.handler;
    return nullptr;
}

TaxonomyLoader::Children TaxonomyLoader::handleElement(const DOMElement& element) {
    const Handler handler = findHandler(element);
    if (!handler)
        return handleCustomElement(element);
    logHandling(element, m_context);
    return (this->*handler)(element);
}

TaxonomyLoader::Children TaxonomyLoader::handleCustomElement(const DOMElement& element) {
    // Custom links and arcs are known only through declarations that handleElementDeclaration has
    // registered, so the schema must have been read before the linkbase that uses them. An element
    // that is neither gets just its id registered, and its children are still walked.
    const QualifiedName name = QualifiedName::of(element);
    if (m_context.getLinkDefinition(name)) {
        m_context.logDebug("Custom Link {", name.getNamespaceUri(), "}", name.getLocalName(), " gefunden.");
        createTaxonomyPart(element, tags::customLink);
    } else if (m_context.getArcDefinition(name)) {
        m_context.logDebug("Custom Arc {", name.getNamespaceUri(), "}", name.getLocalName(), " gefunden.");
        createTaxonomyPart(element, tags::customArc);
    } else { // A part has registered its id already.
        m_context.getNewTaxonomy()->getObjectCache().registerId(element, m_context);
    }
    return Children::walk;
}

void TaxonomyLoader::createTaxonomyPart(const DOMElement& element, std::u16string_view tag) {
    // The tag is passed separately because custom elements have names of their own that the
    // factory's table lacks. The part has read its element before the taxonomy takes ownership.
    m_context.getNewTaxonomy()->adopt(getTaxonomyPartFactory().create(element, tag, m_context), m_context);
}

TaxonomyLoader::Children TaxonomyLoader::handleSchema(const DOMElement& schema) {
    // The pointer is kept beside the view to tell a missing attribute, which is accepted, from an
    // empty one, which is a finding.
    const XMLCh* attribute = getAttributeNSOrNull(schema, u"", u"targetNamespace");
    const std::u16string_view targetNamespace = toView(attribute);
    if (attribute && targetNamespace.empty())
        report<FehlerLeererTargetNamespace>(schema, "5.1", m_context);
    // Discovery::validateInstance later hands these locations to the parser for the second pass.
    if (const auto location = getSchemaRefLocation(m_context.getCurrentElement()))
        m_context.getNewTaxonomy()->addEntrySchemaLocation(targetNamespace, *location);
    // Set before the children are walked, since anonymous types below pass this namespace on to
    // their concept.
    m_context.setCurrentTargetNamespace(targetNamespace);
    return Children::walk;
}

TaxonomyLoader::Children TaxonomyLoader::handleElementDeclaration(const DOMElement& declaration) {
    // A ref uses an element that may be declared further down or in another schema, so linking it
    // waits for a post-processor.
    if (getAttributeNSOrNull(declaration, u"", u"ref")) {
        m_context.addPostProcessor(std::make_unique<AddChildConceptPostProcessor>(declaration));
        return Children::walk;
    }
    switch (classifySubstitutionGroup(declaration)) {
    case Declared::taxonomyConcept: handlePart(declaration); break;
    case Declared::elementDefinition: createTaxonomyPart(declaration, tags::elementDefinition); break;
    case Declared::customLink: m_context.registerLinkDefinition(declaration); break;
    case Declared::customArc: m_context.registerArcDefinition(declaration); break;
    }
    return Children::walk;
}

TaxonomyLoader::Children TaxonomyLoader::handleSchemaInclusion(const DOMElement& inclusion) {
    // In XML Schema only an import carries a namespace attribute; an include belongs to the schema
    // around it.
    includeSchema(inclusion, attributeOf(inclusion, u"namespace"), attributeOf(inclusion, u"schemaLocation"));
    return Children::walk;
}

TaxonomyLoader::Children TaxonomyLoader::handleTypeDefinition(const DOMElement& definition) {
    Taxonomy& taxonomy = *m_context.getNewTaxonomy();
    ObjectCache& objects = taxonomy.getObjectCache();
    // A named type is registered for lookup by others. An anonymous one belongs to the declaration
    // around it, which is handled first and so already has its object; if that object is no
    // Concept, or there is none, only the id is registered.
    if (getAttributeNSOrNull(definition, u"", u"name"))
        taxonomy.registerType(definition, m_context);
    else if (auto* owner = dynamic_cast<Concept*>(objects.getObject(definition.getParentNode())))
        owner->setType(&definition, m_context.getCurrentTargetNamespace());
    objects.registerId(definition, m_context);
    return Children::walk;
}

TaxonomyLoader::Children TaxonomyLoader::handleRedefine(const DOMElement& redefine) {
    // Nothing inside the redefine is read after the finding.
    report<FehlerRedefineVerwendet>(redefine, "5.1.5", m_context);
    return Children::skip;
}

TaxonomyLoader::Children TaxonomyLoader::handleSchemaRef(const DOMElement& reference) {
    follow(attributeOf(reference, ns::xlink, u"href"), {&reference, ns::xsd, u"schema"});
    return Children::walk;
}

TaxonomyLoader::Children TaxonomyLoader::handleLinkbaseRef(const DOMElement& reference) {
    const std::u16string_view href = attributeOf(reference, ns::xlink, u"href");
    // Leaves before anything is loaded or any role is noted, and only in runs that just validate.
    if (m_context.isOptionSet(Option::validateOnly) && isSkippedLinkbase(href))
        return Children::skip;

    const std::u16string_view role = attributeOf(reference, ns::xlink, u"role");
    m_context.logDebug([&] { return getLocationText(reference); }, ": lese neue Linkbase fuer Rolle '", role, "'.");
    // Several references may name one linkbase with different roles. The search comes before
    // follow, so it finds only one that is already there; otherwise the role travels with the call
    // below. Linkbases are matched by file name alone, not by the full address.
    if (Taxonomy* taxonomy = m_context.getNewTaxonomy())
        if (Linkbase* known = taxonomy->findLinkbase(getFileName(href)))
            known->addRole(role);
    follow(href, {&reference, ns::link, u"linkbase", role});
    return Children::walk;
}

TaxonomyLoader::Children TaxonomyLoader::handleLinkbase(const DOMElement& linkbase) {
    handlePart(linkbase);

    const std::u16string_view hints = attributeOf(linkbase, ns::xsi, u"schemaLocation");
    // The attribute lists pairs of namespace and location: "n1 a.xsd n2 b.xsd" includes two
    // schemas, while three tokens leave one without a partner and end in an exception. A missing
    // or empty value includes nothing.
    const std::vector<std::u16string_view> tokens = splitAtWhitespace(hints);
    if (tokens.size() % 2 != 0)
        throw runtimeError("Ungueltige schemaLocation-Angabe '", hints, "' ", getLocationText(linkbase));
    for (std::size_t i = 0; i < tokens.size(); i += 2)
        includeSchema(linkbase, tokens[i], tokens[i + 1]);
    return Children::walk;
}

TaxonomyLoader::Children TaxonomyLoader::handlePart(const DOMElement& element) {
    createTaxonomyPart(element, localNameOf(element));
    return Children::walk;
}

TaxonomyLoader::Children TaxonomyLoader::handleReferringPart(const DOMElement& element) {
    // The reference is followed before the part is created, so the part is made only after the
    // loader has dealt with its target.
    followHref(element);
    return handlePart(element);
}

TaxonomyLoader::Children TaxonomyLoader::handleFootnoteLink(const DOMElement& /*link*/) {
    // The subtree is ignored on purpose. Without its row in the table the link would go to
    // handleCustomElement, which walks the children, and the locators inside would become parts of
    // the taxonomy.
    return Children::skip;
}

} // namespace tarmeko_7_43
