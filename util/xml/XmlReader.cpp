#include "util/xml/XmlReader.h"

#include "util/number/Conversions.h"
#include "util/xml/XmlEncodingHandler.h"
#include "util/xml/XmlReaderHandler.h"

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/SAX2XMLReaderImpl.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>

#include <utility>

namespace vexo::util::xml {
namespace {

using xercesc::XMLUni;

class Parser : public xercesc::SAX2XMLReaderImpl {
public:
    Parser() {
        setFeature(XMLUni::fgXercesCalculateSrcOfs, true);
        setFeature(XMLUni::fgXercesSchema, false);
        setFeature(XMLUni::fgSAX2CoreValidation, false);
        setFeature(XMLUni::fgSAX2CoreNameSpaces, true);
        setFeature(XMLUni::fgSAX2CoreNameSpacePrefixes, true);
        setFeature(XMLUni::fgXercesLoadSchema, false);
        setFeature(XMLUni::fgXercesLoadExternalDTD, false);
        setFeature(XMLUni::fgXercesDisableDefaultEntityResolution, true);
    }

    /// Announces every DOCTYPE; the base class passes over one that has no subset.
    void doctypeDecl(const xercesc::DTDElementDecl&, const XMLCh* publicId, const XMLCh* systemId, bool,
                     bool) override {
        getLexicalHandler()->startDTD(nullptr, publicId, systemId);
    }
};

/// Reads the prolog, and returns whether more remains.
bool startParse(std::string_view text, const ReadOptions& options, XmlReaderContext& context) {
    xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(text.data()), text.size(), "XML Document");
    source.setCopyBufToStream(options.context != nullptr); // A later read may bring the text at another address.
    if (!options.expectedEncoding.empty())
        source.setEncoding(toXmlCh(options.expectedEncoding, *context.transcoder).c_str());
    return context.reader->parseFirst(source, context.scanToken);
}

void parse(std::string_view text, const ReadOptions& options, XmlReaderContext& context, XmlReaderHandler& handler,
           XmlEncodingHandler& encodingHandler) {
    const bool isFirstRead = !context.reader;
    if (isFirstRead)
        context.reader = std::make_unique<Parser>();
    context.reader->setContentHandler(&handler);
    context.reader->setErrorHandler(&handler);
    context.reader->setLexicalHandler(&handler);
    const AdvDocHandlerGuard encodingCheck(*context.reader, encodingHandler);

    bool more = std::exchange(context.moreToParse, false); // The parser cannot go on after an exception.
    if (isFirstRead) {
        more = startParse(text, options, context);
        context.encoding = encodingHandler.getEncoding();
    }
    context.moreToParse = more && handler.parseOn();
}

std::string describe(const xercesc::XMLException& exception, xercesc::XMLTranscoder& transcoder) {
    return "Fehler beim Einlesen der XML-Daten. Code: " + toString<int>(exception.getCode()) + " Nachricht: \"" +
           toUtf8(exception.getMessage(), transcoder) + '"';
}

std::string describe(const xercesc::SAXParseException& exception, xercesc::XMLTranscoder& transcoder) {
    return "Fehler beim Einlesen der XML-Daten in Zeile " + toString(exception.getLineNumber()) + " Spalte " +
           toString(exception.getColumnNumber()) + ". Nachricht: \"" + toUtf8(exception.getMessage(), transcoder) + '"';
}

XmlResultSet read(std::string_view text, const XmlQuery& query, TransformedCopy* copy, const ReadOptions& options) {
    std::optional<XmlReaderContext> ownContext;
    XmlReaderContext& context = options.context ? *options.context : ownContext.emplace();
    if (!context.transcoder)
        throw std::bad_alloc(); // UTF-8 is built in, so only memory can have been lacking.

    MatchRecorder recorder(query);
    XmlReaderHandler handler(text, context, recorder, copy, options.stopPath);
    XmlEncodingHandler encodingHandler(options.expectedEncoding, context.transcoder);
    const auto failure = [&](XmlErrorCode code, std::string message, XmlRecord entries = {}) {
        return XmlResultSet(code, std::move(message), std::move(entries), encodingHandler.isEncodingDeclared());
    };
    try {
        parse(text, options, context, handler, encodingHandler);
    } catch (const xercesc::OutOfMemoryException&) {
        throw std::bad_alloc();
    } catch (const xercesc::XMLException& exception) {
        return failure(XmlErrorCode::parser, describe(exception, *context.transcoder));
    } catch (const xercesc::SAXParseException& exception) {
        return failure(XmlErrorCode::notWellFormed, describe(exception, *context.transcoder), recorder.takeEntries());
    } catch (const WrongEncodingException& exception) {
        return failure(XmlErrorCode::encoding, exception.what());
    }
    if (copy)
        copy->finish();
    return {recorder.takeEntries(), context.encoding, encodingHandler.isEncodingDeclared()};
}

[[noreturn]] void throwReadError(const std::string& path, const std::string& reason) {
    throw std::runtime_error("Fehler beim Lesen der XML-Daten (XPath: " + path + "): " + reason);
}

XmlResultSet readFirstMatch(std::string_view text, const std::string& path) {
    XmlResultSet result = readXml(text, XmlQuery::rootAround({path, 1}));
    if (result.hasError() && !result.hasValue(0))
        throwReadError(path, result.getErrorMessage());
    return result;
}

} // namespace

XmlResultSet readXml(std::string_view text, const XmlQuery& query, const ReadOptions& options) {
    return read(text, query, nullptr, options);
}

XmlResultSet parseXml(std::string_view text, const XmlQuery& query, TransformationTable& transformations,
                      std::string* output, const ReadOptions& options) {
    if (!output)
        return readXml(text, query, options);
    TransformedCopy copy(text, transformations, *output);
    return read(text, query, &copy, options);
}

std::string readXmlValue(std::string_view text, const std::string& path) {
    try {
        return readFirstMatch(text, path).getValue(0);
    } catch (const XmlResultSet::ParseException& exception) {
        throwReadError(path, exception.what());
    }
}

std::string readXmlRawValue(std::string_view text, const std::string& path) {
    return std::string(readFirstMatch(text, path).getValueSpan(0).value_or(""));
}

std::string transformXml(std::string_view text, const std::string& path, const std::string& value) {
    TransformationTable transformations;
    transformations.addStaticTransformation(path, value);
    std::string copy;
    if (const XmlResultSet result = parseXml(text, {}, transformations, &copy); result.hasError()) {
        throw std::runtime_error("Fehler beim Transformieren der XML-Daten (XPath: " + path +
                                 "): " + result.getErrorMessage());
    }
    return copy;
}

} // namespace vexo::util::xml
