#pragma once

#include "reader/Core/Taxonomy/Concept.h"
#include "reader/Core/Taxonomy/IDimensionalModel.h"
#include "reader/Core/Taxonomy/NetworkContainer.h"
#include "reader/Core/Taxonomy/TaxonomyAnnex.h"
#include "reader/Core/Taxonomy/TaxonomyObjectCache.h"
#include "reader/Core/Text/ByteOrder.h"
#include "reader/Core/Xml/DOMDocumentStore.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace tarmeko_7_43 {

/// The schemas and linkbases that one taxonomy id names, and all that is read from them.
///
/// One run builds a taxonomy, through the non-const operations. Once it is published it is const, and any number of
/// threads read it without locks. Every pointer and view that it hands out lives as long as the taxonomy.
class Taxonomy final : public XmlBasedObject, private ITaxonomyPartHandler {
public:
    /// All definitions by their URI; those of one URI in the order in which they were read.
    template <class Definition>
    using Registry = std::multimap<std::u16string_view, const Definition*, ByteOrder>;
    /// A target namespace and the location of its schema.
    using SchemaLocation = std::pair<std::u16string, std::u16string>;

    /// A second concept of a name is either fatal or dropped with a warning.
    explicit Taxonomy(bool rejectDuplicateConcepts);
    ~Taxonomy() override;

    /// Each lookup gives null for a name or URI that is unknown, and else the first definition.
    const Concept* getConcept(const QualifiedName& name) const;
    const xercesc::DOMElement* getTypeDefinition(const QualifiedName& name) const;
    const Role* findRoleType(std::u16string_view roleURI) const;
    const ArcRole* findArcroleType(std::u16string_view arcroleURI) const;

    const std::map<QualifiedName, const Concept*>& getConcepts() const { return m_conceptsByName; }
    /// The concepts in the order of their declarations.
    std::span<const Concept* const> getParts() const { return m_parts; }
    const std::map<QualifiedName, const ElementDefinition*>& getElementDefinitions() const {
        return m_elementDefinitions;
    }
    /// What the schemas define; the standard roles and arcroles are not among them.
    const Registry<Role>& getRoleTypes() const { return m_roleTypes; }
    const Registry<ArcRole>& getArcroleTypes() const { return m_arcroleTypes; }
    std::span<const Linkbase* const> getLinkbases() const { return m_linkbases; }
    const NetworkContainer& getNetworkContainer() const { return m_networks; }
    /// Null unless the taxonomy was built for dimensional validation.
    const DimensionalRelationshipSets* getDRS() const { return m_dimensions ? &m_dimensions->getSets() : nullptr; }

    const TaxonomyObjectCache& getObjectCache() const { return m_objectCache; }
    const TaxonomyAnnex& getAnnex() const { return m_annex; }
    /// The schemas that were reached through a `schemaRef` or a locator.
    const std::vector<SchemaLocation>& getEntrySchemaLocations() const { return m_entrySchemaLocations; }
    /// Documents are known by their file name alone.
    bool hasDocument(std::u16string_view uri) const;
    std::size_t getDocumentCount() const { return m_documentNames.size(); }

    /// Offers the taxonomy itself, then the concepts, the linkbases, the networks, the role types and the
    /// dimensional relationship sets, each with the parts below it.
    void acceptAll(IValidatingTaxonomyPartHandler& handler, ProcessingContext& context) const;

    // While the taxonomy is built.

    /// Takes a part that was just read and files it by its kind, using the context's current document frame.
    /// The taxonomy keeps the part even if it is dropped or rejected. Throws `std::runtime_error` for a duplicate
    /// that is not tolerated, and `TarmekoException` for a label or reference outside a link of its kind.
    void adopt(std::unique_ptr<TaxonomyPart> part, ProcessingContext& context);
    /// Enters a named `simpleType` or `complexType`. A second one of a name is logged and ignored.
    void registerType(const xercesc::DOMElement& typeDefinition, ProcessingContext& context);

    void storeDocument(DocumentPtr document) { m_documents.addDocument(std::move(document)); }
    void addDocumentUri(std::u16string_view uri);
    void addEntrySchemaLocation(std::u16string_view targetNamespace, std::u16string_view location) {
        m_entrySchemaLocations.emplace_back(targetNamespace, location);
    }

    /// Once all documents are read: resolves the references of the linkbases and builds the networks.
    void buildNetworks(ProcessingContext& context);
    void setDimensionalRelationshipSets(std::unique_ptr<IDimensionalModel> sets) { m_dimensions = std::move(sets); }

    Concept* getConcept(const QualifiedName& name);
    /// The first linkbase with this file name, or null.
    Linkbase* findLinkbase(std::u16string_view fileName);
    TaxonomyObjectCache& getObjectCache() { return m_objectCache; }
    TaxonomyAnnex& getAnnex() { return m_annex; }

private:
    void handleConcept(Concept& newConcept, ProcessingContext& context) override;
    void handleElementDefinition(ElementDefinition& definition, ProcessingContext& context) override;
    void handleRole(Role& role, ProcessingContext& context) override;
    void handleArcRole(ArcRole& arcRole, ProcessingContext& context) override;
    void handleRoleRef(RoleRef& roleRef, ProcessingContext& context) override;
    void handleArcRoleRef(ArcRoleRef& arcRoleRef, ProcessingContext& context) override;
    void handleLinkbase(Linkbase& linkbase, ProcessingContext& context) override;
    void handleLink(Link& link, ProcessingContext& context) override;
    void handleLocator(Locator& locator, ProcessingContext& context) override;
    void handleArc(Arc& arc, ProcessingContext& context) override;
    void handleLabel(Label& label, ProcessingContext& context) override;
    void handleReference(Reference& reference, ProcessingContext& context) override;

    const bool m_rejectDuplicateConcepts;

    // Each member may point into those above it.
    DOMDocumentStore m_documents;
    std::set<std::u16string, std::less<>> m_documentNames;
    std::vector<SchemaLocation> m_entrySchemaLocations;
    std::vector<std::unique_ptr<TaxonomyPart>> m_adopted;
    TaxonomyObjectCache m_objectCache;

    std::vector<const Concept*> m_parts;
    std::unordered_map<QualifiedName, Concept*> m_conceptIndex;
    std::map<QualifiedName, const Concept*> m_conceptsByName;
    std::map<QualifiedName, const ElementDefinition*> m_elementDefinitions;
    std::unordered_map<QualifiedName, const xercesc::DOMElement*> m_typeDefinitions;
    Registry<Role> m_roleTypes;
    Registry<ArcRole> m_arcroleTypes;
    /// The URIs of the references that stand outside any linkbase.
    std::unordered_set<std::u16string_view> m_roleRefs;
    std::unordered_set<std::u16string_view> m_arcroleRefs;
    std::vector<Linkbase*> m_linkbases;

    NetworkContainer m_networks;
    std::unique_ptr<IDimensionalModel> m_dimensions;
    TaxonomyAnnex m_annex;
};

} // namespace tarmeko_7_43
