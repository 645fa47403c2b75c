#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace vexo::util::xml {

/// What a caller wants from an XML text: a tree of path expressions (see XmlPath.h), each relative to its parent's.
/// The query handed to the reader is the root; its own path and limit play no part.
class XmlQuery {
public:
    static constexpr std::int64_t allMatches = -1;

    /// A root without children.
    XmlQuery() = default;

    /// A query that records at most `index` matches of the path.
    XmlQuery(std::string path, std::int64_t index) : m_path(std::move(path)), m_index(index) {}

    /// A *root* whose only child records all matches of the path.
    explicit XmlQuery(std::string path) { addChild({std::move(path), allMatches}); }

    static XmlQuery rootAround(XmlQuery child) {
        XmlQuery root;
        root.addChild(std::move(child));
        return root;
    }

    /// Returns the position under which the result set holds the child's matches.
    std::size_t addChild(XmlQuery child) {
        m_children.push_back(std::move(child));
        return m_children.size() - 1;
    }

    const std::string& getPath() const { return m_path; }
    std::int64_t getIndex() const { return m_index; }
    const std::vector<XmlQuery>& getChildren() const { return m_children; }

private:
    std::string m_path = "/";
    std::int64_t m_index = allMatches;
    std::vector<XmlQuery> m_children;
};

} // namespace vexo::util::xml
