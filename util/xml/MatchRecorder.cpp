/*
 * Sorts matches into a tree of results that mirrors the tree of queries. Each query's path is
 * first extended by those of its ancestors, so a document path can be compared with it directly. A
 * match then descends from the root through the queries whose path is a prefix of its own, and is
 * stored wherever a path fits in full. Because children arrive before their parent, records are
 * opened ahead of the match they belong to.
 */
#include "util/xml/MatchRecorder.h"

#include <algorithm>

namespace vexo::util::xml {
namespace {

XmlQueryNode compile(const XmlQuery& query, XmlPath steps) {
    // As an unsigned number, XmlQuery::allMatches is never reached.
    XmlQueryNode node{query.getPath(), std::move(steps), static_cast<std::uint64_t>(query.getIndex())};
    for (const XmlQuery& child : query.getChildren())
        node.children.push_back(compile(child, concatPaths(node.steps, parsePath(child.getPath()))));
    return node;
}

// A full query refuses further matches and also anything below them, as offer does not descend
// into it.
bool isFull(const XmlQueryNode& node, const XmlResultEntry& entry) {
    return entry.matches.size() >= node.limit;
}

/// The children of a match end before it does, so its record is opened first. Returns false if it is open already.
bool openRecord(const XmlQueryNode& node, XmlResultEntry& entry) {
    // One record more than there are matches means that the last one is still waiting for its
    // match. Queries without children keep no records.
    if (node.children.empty() || entry.records.size() > entry.matches.size())
        return false;
    XmlRecord& record = entry.records.emplace_back();
    record.reserve(node.children.size());
    for (const XmlQueryNode& child : node.children)
        record.push_back({child.path});
    return true;
}

bool offerToChildren(const XmlQueryNode& node, XmlResultEntry& entry, XmlPathView path, const XmlMatch& match);

bool offer(const XmlQueryNode& node, XmlResultEntry& entry, XmlPathView path, const XmlMatch& match) {
    switch (isFull(node, entry) ? PathMatch::none : matchPath(node.steps, path)) {
    case PathMatch::none: break;
    case PathMatch::prefix: return offerToChildren(node, entry, path, match);
    case PathMatch::full:
        // Opens an empty record if no child was found, so that records and matches stay paired by
        // index.
        openRecord(node, entry);
        entry.matches.push_back(match);
        return true;
    }
    return false;
}

bool offerToChildren(const XmlQueryNode& node, XmlResultEntry& entry, XmlPathView path, const XmlMatch& match) {
    const bool opened = openRecord(node, entry);
    bool recorded = false;
    // The operator does not short-circuit, so every child sees the match and several may take it.
    for (std::size_t i = 0; i < node.children.size(); ++i)
        recorded |= offer(node.children[i], entry.records.back()[i], path, match);
    // A record opened for nothing is dropped again; one that was open before may hold earlier
    // finds and stays.
    if (opened && !recorded)
        entry.records.pop_back();
    return recorded;
}

bool satisfies(const XmlQueryNode& node, const XmlResultEntry& entry) {
    // Nodes without steps, such as the root, receive no matches of their own and are judged by
    // their children alone.
    if (!node.steps.empty() && !isFull(node, entry))
        return false;
    if (entry.records.empty())
        return node.children.empty();
    // Only the last record can still grow, so earlier ones are not examined.
    return std::ranges::equal(node.children, entry.records.back(), satisfies);
}

} // namespace

MatchRecorder::MatchRecorder(const XmlQuery& root) : m_root(compile(root, {})) {}

bool MatchRecorder::recordMatch(XmlPathView path, const XmlMatch& match) {
    return offerToChildren(m_root, m_rootEntry, path, match);
}

bool MatchRecorder::isSatisfied() const {
    return satisfies(m_root, m_rootEntry);
}

XmlRecord MatchRecorder::takeEntries() {
    // The root never gets a match, so it has one record at most. That record is moved out, so call
    // this once, after the last match.
    return m_rootEntry.records.empty() ? XmlRecord() : std::move(m_rootEntry.records.front());
}

} // namespace vexo::util::xml
