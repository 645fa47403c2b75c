#pragma once

#include "util/xml/Transcoding.h"
#include "util/xml/XmlPath.h"
#include "util/xml/XmlResultSet.h"
#include "xerces/XercesGuard.h"

#include <xercesc/framework/XMLPScanToken.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>

namespace vexo::util::xml {

/// The state of one pass over a text. A caller that hands the same context, and the same text, to several reads lets
/// each go on where the one before stopped; after a read that failed, nothing remains. Only the reader writes to it.
struct XmlReaderContext {
    /// An open element, or the document around the root.
    struct Level {
        std::size_t tagStart = 0;
        std::size_t contentStart = 0;
        NamespaceMappings namespaces;
        std::map<std::string, std::int64_t> childCounts; ///< By local name.
    };

    XercesGuard xerces;
    SharedTranscoder transcoder = createTranscoder("UTF-8");
    std::unique_ptr<xercesc::SAX2XMLReader> reader; ///< Null before the first read.
    xercesc::XMLPScanToken scanToken;
    bool moreToParse = true;
    std::string encoding = "UTF-8";
    XmlPath currentPath;
    std::vector<Level> levels{1}; ///< The document, then one for each step of `currentPath`.
};

} // namespace vexo::util::xml
