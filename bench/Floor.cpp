/*
 * Measures Xerces by itself. The constructor compiles the schemas into a grammar pool, with
 * Documents answering each reference between them from local folders, and then locks the pool.
 * After that, each run validates against the pool with a parser of its own, and parseLinkbases
 * reads linkbase files without loading schemas.
 */
#include "bench/Floor.h"

#include <xercesc/framework/LocalFileInputSource.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/sax/HandlerBase.hpp>
#include <xercesc/util/XMLEntityResolver.hpp>

#include <filesystem>
#include <map>

namespace vexo::bench {
namespace {

namespace fs = std::filesystem;

/// The documents that the grown archive is packed from, by file name.
class Documents final : public xercesc::XMLEntityResolver {
public:
    Documents() {
        // The key is the bare file name, and emplace keeps the first path where a name occurs
        // twice.
        for (const char* folder : {QUORVEL_STANDARD_DIR, QUORVEL_ENVELOPE_DIR, QUORVEL_GROWN_TAXONOMY_DIR})
            for (const fs::path& path : fs::recursive_directory_iterator(folder))
                m_paths.emplace(path.filename(), path);
    }

    auto begin() const { return m_paths.begin(); }
    auto end() const { return m_paths.end(); }

    xercesc::InputSource* resolveEntity(xercesc::XMLResourceIdentifier* resource) override {
        if (!resource->getSystemId())
            return nullptr;
        // Only the last part of the system id counts, so a web address finds its local copy. An
        // unknown name throws std::out_of_range.
        const fs::path& path = m_paths.at(fs::path(resource->getSystemId()).filename());
        // The parser takes ownership of the source.
        return new xercesc::LocalFileInputSource(path.u16string().c_str());
    }

private:
    std::map<std::string, fs::path> m_paths;
};

class ValidatingParser final : public xercesc::XercesDOMParser {
public:
    explicit ValidatingParser(xercesc::XMLGrammarPool& grammars)
        : XercesDOMParser(nullptr, xercesc::XMLPlatformUtils::fgMemoryManager, &grammars) {
        setDoNamespaces(true);
        setDoSchema(true);
        setValidationScheme(Val_Always);
        useCachedGrammarInParse(true);
        // Keeps Xerces from fetching by itself what no resolver supplies.
        setDisableDefaultEntityResolution(true);
        setErrorHandler(&m_errors);
    }

private:
    struct ThrowingHandler : xercesc::HandlerBase {
        void error(const xercesc::SAXParseException& fault) override {
            // Xerces gives the message in UTF-16; the path serves only to convert it to a narrow
            // string.
            throw std::runtime_error("Xerces: " + fs::path(fault.getMessage()).string());
        }
        void fatalError(const xercesc::SAXParseException& fault) override { error(fault); }
    } m_errors;
};

} // namespace

Floor::Floor() {
    // Declared before the parser, which keeps a pointer to it.
    Documents documents;
    ValidatingParser parser(m_grammars);
    parser.setXMLEntityResolver(&documents);
    for (const auto& [name, path] : documents)
        if (name.ends_with(".xsd"))
            parser.loadGrammar(xercesc::LocalFileInputSource(path.u16string().c_str()),
                               xercesc::Grammar::SchemaGrammarType, true);
    // Comes after the last loadGrammar, since a locked pool takes no more grammars. Locked, it can
    // be shared by parsers on several threads.
    m_grammars.lockPool();
}

void Floor::run(std::string document) {
    const auto* bytes = reinterpret_cast<const XMLByte*>(document.data());
    ValidatingParser(m_grammars).parse(xercesc::MemBufInputSource(bytes, document.size(), "filing"));
}

void Floor::parseLinkbases() {
    ValidatingParser parser(m_grammars);
    parser.setLoadSchema(false);
    // The temporary Documents lives until the loop ends, so the names and paths stay valid.
    for (const auto& [name, path] : Documents())
        if (name.ends_with(".xml") && (name.starts_with("de-gcd") || name.starts_with("de-gaap-ci")))
            parser.parse(xercesc::LocalFileInputSource(path.u16string().c_str()));
}

} // namespace vexo::bench
