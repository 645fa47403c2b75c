/*
 * Reads one XML document in a single streaming pass and notes its kind, its target namespace and
 * the documents it refers to. `outlineOf` sets up the parser and hands it an `Outliner`, which
 * sorts the elements by namespace and writes straight into the outline. Because nothing is held
 * back until the end, a document that breaks off halfway still yields what was read before the
 * fault.
 */
#include "tools/packing/Outline.h"

#include "reader/Archive/SkippedLinkbases.h"
#include "reader/Core/Text/LogRecord.h"
#include "reader/Core/Text/Names.h"
#include "reader/Core/Text/StandardUris.h"
#include "reader/Core/Xml/Serialization.h"
#include "xerces/XercesGuard.h"

#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/XMLStringTokenizer.hpp>

#include <utility>

namespace vexo::packing {
namespace {

using namespace tarmeko_7_43;
using xercesc::Attributes;

// The parser gets a bare pointer without a length, so the view must cover a null-terminated
// string, as literals do.
std::u16string valueOf(const Attributes& attributes, std::u16string_view namespaceUri, const XMLCh* name) {
    return std::u16string(toView(attributes.getValue(namespaceUri.data(), name)));
}

class Outliner final : public xercesc::DefaultHandler {
public:
    explicit Outliner(Outline& outline) : m_outline(outline) {}

    void startElement(const XMLCh* uri, const XMLCh* localName, const XMLCh*, const Attributes& attributes) override {
        // True for the first element alone, whatever its namespace, so a schema embedded in
        // another document does not set the kind.
        const bool isRoot = std::exchange(m_atRoot, false);
        if (uri == ns::xsd)
            schemaElement(localName, attributes, isRoot);
        else if (uri == ns::link)
            linkbaseElement(localName, attributes, isRoot);
    }

private:
    void schemaElement(std::u16string_view name, const Attributes& attributes, bool isRoot) {
        if (name == u"schema" && isRoot) {
            m_outline.kind = Outline::Kind::schema;
            m_outline.targetNamespace = valueOf(attributes, u"", u"targetNamespace");
        } else if (name == u"import" || name == u"include") {
            // An import may lack a location; the namespace is then all there is to find the
            // document by.
            m_outline.references.push_back(
                {valueOf(attributes, u"", u"schemaLocation"), valueOf(attributes, u"", u"namespace")});
        }
    }

    void linkbaseElement(std::u16string_view name, const Attributes& attributes, bool isRoot) {
        const std::u16string href = valueOf(attributes, ns::xlink, u"href");
        if (name == u"linkbase") {
            if (isRoot)
                m_outline.kind = Outline::Kind::linkbase;
            // Hints count on nested linkbases too, not just on the root.
            followHints(valueOf(attributes, ns::xsi, u"schemaLocation"));
        } else if (name == u"loc" || name == u"arcroleRef" || name == u"schemaRef" ||
                   (name == u"linkbaseRef" && !isSkippedLinkbase(href))) {
            // "#a" points into the same document and is dropped, while "x.xsd#a" becomes "x.xsd".
            if (!href.starts_with(u'#'))
                m_outline.references.push_back({std::u16string(substringBefore(href, u'#'))});
        }
    }

    /// The hints are pairs of a namespace and a location.
    void followHints(const std::u16string& hints) {
        xercesc::XMLStringTokenizer words(hints.c_str());
        // Each round takes two words: "n1 a.xsd n2 b.xsd" gives a.xsd and b.xsd. A namespace left
        // over at the end is ignored.
        while (words.nextToken()) {
            if (const XMLCh* location = words.nextToken())
                m_outline.references.push_back({location});
        }
    }

    Outline& m_outline;
    bool m_atRoot = true;
};

} // namespace

Outline outlineOf(std::string_view bytes) {
    // Declared first, so that it is destroyed after the reader.
    const XercesGuard xerces;
    Outline outline;
    Outliner outliner(outline);

    const std::unique_ptr<xercesc::SAX2XMLReader> reader(xercesc::XMLReaderFactory::createXMLReader());
    // These settings keep the parser to well-formedness and to the given bytes: it neither
    // validates nor loads schemas, DTDs or other entities.
    reader->setFeature(xercesc::XMLUni::fgSAX2CoreValidation, false);
    reader->setFeature(xercesc::XMLUni::fgXercesSchema, false);
    reader->setFeature(xercesc::XMLUni::fgXercesLoadExternalDTD, false);
    reader->setFeature(xercesc::XMLUni::fgXercesDisableDefaultEntityResolution, true);
    reader->setContentHandler(&outliner);
    // The default handler ignores warnings and plain errors but throws on a fatal one, which is
    // how a malformed document gets to the catch below.
    reader->setErrorHandler(&outliner);
    try {
        reader->parse(*makeInputSource(bytes, u""));
    } catch (const xercesc::SAXParseException& fault) {
        outline.fault = logText("line ", fault.getLineNumber(), ": ", fault.getMessage());
    }
    return outline;
}

} // namespace vexo::packing
