#pragma once

#include "util/xml/XmlPath.h"
#include "util/xml/XmlQuery.h"
#include "util/xml/XmlResultSet.h"

namespace vexo::util::xml {

/// A query with its path parsed and put behind those of its ancestors.
struct XmlQueryNode {
    std::string path;
    XmlPath steps;
    std::uint64_t limit;
    std::vector<XmlQueryNode> children;
};

/// Files the elements and attributes of a document under the queries of a tree that select them.
class MatchRecorder {
public:
    /// Throws boost::bad_lexical_cast for a malformed position in a path.
    explicit MatchRecorder(const XmlQuery& root);

    /// To be called for each attribute, and for each element as it ends. Returns whether any query took it.
    bool recordMatch(XmlPathView path, const XmlMatch& match);

    /// Whether every query has reached its limit, so that the rest of the document is of no interest.
    bool isSatisfied() const;

    /// One entry for each child of the root; none when nothing was recorded.
    XmlRecord takeEntries();

private:
    XmlQueryNode m_root;
    XmlResultEntry m_rootEntry;
};

} // namespace vexo::util::xml
