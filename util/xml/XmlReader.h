#pragma once

#include "util/xml/TransformationTable.h"
#include "util/xml/XmlQuery.h"
#include "util/xml/XmlResultSet.h"

// Reading an XML text in memory in one pass, without a document tree. A document with a DOCTYPE is refused as not
// well-formed, and nothing outside the text is ever read. Safe to call from any thread.
// A malformed position in a path expression throws boost::bad_lexical_cast.

namespace vexo::util::xml {

struct XmlReaderContext;

struct ReadOptions {
    /// Reading ends at the start tag of the first element that this path selects.
    std::string_view stopPath;
    /// Lets a later read go on where this one ended.
    XmlReaderContext* context = nullptr;
    /// The text is decoded with this encoding, and a declaration of another one is an error.
    std::string_view expectedEncoding;
};

/// The matches of the query's children, as spans of `text`. A failure to read is the result set's error. When every
/// query has a limit, reading ends as soon as all are reached, and the rest of the text is not looked at.
XmlResultSet readXml(std::string_view text, const XmlQuery& query, const ReadOptions& options = {});

/// `readXml`, which also appends the transformed copy of the text to `output`, unless that is null. The copy is
/// complete only when the result has no error. The exceptions of transformation functions pass through.
XmlResultSet parseXml(std::string_view text, const XmlQuery& query, TransformationTable& transformations,
                      std::string* output, const ReadOptions& options = {});

/// The first value that the path selects, decoded or as it stands; empty when there is none. Both throw
/// std::runtime_error when the text cannot be read up to there.
std::string readXmlValue(std::string_view text, const std::string& path);
std::string readXmlRawValue(std::string_view text, const std::string& path);

/// A copy of the text in which every element that the path selects holds `value`, which is raw XML and not escaped.
/// Throws std::runtime_error when the text cannot be read.
std::string transformXml(std::string_view text, const std::string& path, const std::string& value);

} // namespace vexo::util::xml
