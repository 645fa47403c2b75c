/*
 * Compiles an archive's schemas into a Xerces grammar pool for use by several threads. loadSchemas
 * parses them one after another into the pool, while the resolver answers their imports and
 * includes from the same archive. Then the content models are built ahead of use, and the pool is
 * locked before it is handed out. One schema with errors discards the whole pool.
 */
#include "reader/Archive/GrammarPool.h"

#include "reader/Archive/Archive.h"
#include "reader/Archive/VytResourceResolver.h"
#include "reader/Core/Xml/DomFailure.h"
#include "reader/Core/Xml/Serialization.h"
#include "reader/Core/Xml/XercesErrorHandler.h"

#include <xercesc/framework/XMLGrammarPoolImpl.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/validators/schema/SchemaGrammar.hpp>

namespace tarmeko_7_43 {
namespace {

// Skipped only as a starting point: the resolver still finds it in the archive when another schema
// refers to it. The comparison is exact, including case.
constexpr std::u16string_view schemaLeftOut = u"signatur.xsd";

/// Whether there was a schema, and each was sound.
bool loadSchemas(const Archive& archive, xercesc::XMLGrammarPool& pool) {
    // The parser keeps plain pointers to the handler and the resolver, so both are declared before
    // it and outlive it.
    XercesErrorHandler errors;
    VytResourceResolver resolver;
    resolver.setArchive(&archive);

    xercesc::XercesDOMParser parser(nullptr, xercesc::XMLPlatformUtils::fgMemoryManager, &pool);
    parser.cacheGrammarFromParse(true);
    parser.setDoSchema(true);
    parser.setDoNamespaces(true);
    parser.setErrorHandler(&errors);
    parser.setXMLEntityResolver(&resolver);

    bool loadedAny = false;
    for (const auto& [systemId, entry] : archive.getEntries()) {
        if (!entry.isSchema() || systemId == schemaLeftOut)
            continue;
        // Set anew for each schema. When several schemas share a namespace, Xerces would otherwise
        // pass over a further import of a namespace it has already met.
        parser.setHandleMultipleImports(archive.isSharedNamespace(entry.targetNamespace));
        const auto source = makeInputSource(entry.content.view(), systemId);
        const auto load = [&] { return parser.loadGrammar(*source, xercesc::Grammar::SchemaGrammarType, true); };
        // The handler is not reset between schemas, and the first failure ends the loop, so later
        // schemas are not tried.
        if (!withDomFailuresFatal(systemId, load) || errors.hasErrors())
            return false;
        loadedAny = true;
    }
    return loadedAny;
}

/// Xerces builds a type's content model when it is first needed, without a lock, even in a locked pool.
void buildContentModels(xercesc::XMLGrammarPool& pool) {
    for (auto grammars = pool.getGrammarEnumerator(); grammars.hasMoreElements();) {
        auto* schema = dynamic_cast<xercesc::SchemaGrammar*>(&grammars.nextElement());
        if (!schema || !schema->getComplexTypeRegistry())
            continue;
        for (xercesc::RefHashTableOfEnumerator types(schema->getComplexTypeRegistry()); types.hasMoreElements();) {
            xercesc::ComplexTypeInfo& type = types.nextElement();
            // Both calls are made for their side effect: the type stores the model, and later
            // calls from parsers only read it.
            type.getContentModel();
            type.getFormattedContentModel();
        }
    }
}

} // namespace

std::unique_ptr<xercesc::XMLGrammarPool> buildGrammarPool(const Archive& archive) {
    auto pool = std::make_unique<xercesc::XMLGrammarPoolImpl>(xercesc::XMLPlatformUtils::fgMemoryManager);
    if (!loadSchemas(archive, *pool))
        return nullptr;
    // This has to be finished before the pool is returned, while one thread alone holds it. Once
    // locked, the pool takes no further grammars.
    buildContentModels(*pool);
    pool->lockPool();
    return pool;
}

} // namespace tarmeko_7_43
