#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vexo::util::xml {

/// A piece of the caller's XML text.
using XmlTextSpan = std::string_view;

/// Namespace URIs by prefix; the empty prefix stands for the default namespace.
using NamespaceMappings = std::map<std::string, std::string>;

struct XmlMatch {
    XmlTextSpan value;            ///< Between an element's tags, or an attribute's quotes.
    XmlTextSpan element;          ///< The element with its tags; empty for an attribute.
    NamespaceMappings namespaces; ///< What the element itself declares.
};

struct XmlResultEntry;

/// One entry for each child of a query.
using XmlRecord = std::vector<XmlResultEntry>;

/// What one query collected. Matches stand in the order in which they ended.
struct XmlResultEntry {
    std::string path;
    std::vector<XmlMatch> matches;
    std::vector<XmlRecord> records; ///< For a query with children: what they found within each match.
};

enum class XmlErrorCode : std::uint32_t {
    none = 0,
    encoding = 1,      ///< Not the expected one, or unknown.
    parser = 2,        ///< A general failure of the parser.
    notWellFormed = 3, ///< The matches before the error can still be read.
    noResults = 5,     ///< `getResultSet` found no record.
};

/// The matches of a query's children. It copies no text: the XML text must stay alive and unchanged while this set, or
/// one derived from it, is read. A child that does not exist is answered like one that did not match.
class XmlResultSet {
public:
    /// A character reference without digits.
    class ParseException : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;

        std::string path; ///< Filled by `getValue` only.
    };

    /// Selects a child by the position that `XmlQuery::addChild` returned, or the first one with that path text.
    class Key {
    public:
        Key(std::integral auto position) : m_key(static_cast<std::size_t>(position)) {}
        Key(const std::convertible_to<std::string_view> auto& path) : m_key(std::string_view(path)) {}

    private:
        friend XmlResultSet;
        std::variant<std::size_t, std::string_view> m_key;
    };

    XmlResultSet() = default;
    XmlResultSet(XmlRecord entries, bool encodingDeclared);
    /// Has the error `encoding` when there is no transcoder of that name.
    XmlResultSet(XmlRecord entries, const std::string& encoding, bool encodingDeclared);
    XmlResultSet(XmlErrorCode code, std::string message, XmlRecord entries, bool encodingDeclared);

    /// The first value, or all, with references decoded (see decodeXmlEntities). Both throw ParseException.
    std::string getValue(Key key) const;
    std::vector<std::string> getValues(Key key) const;

    /// For a child with children of its own: one set for each match, or that of the first.
    std::vector<XmlResultSet> getResultSets(Key key) const;
    XmlResultSet getResultSet(Key key) const;

    bool hasValue(Key key) const { return getValueCount(key) > 0; }
    std::size_t getValueCount(Key key) const { return entryFor(key).matches.size(); }

    /// The first value, or all, as they stand in the text.
    std::optional<XmlTextSpan> getValueSpan(Key key) const;
    std::vector<XmlTextSpan> getRawValues(Key key) const;

    std::optional<XmlTextSpan> getElementSpan(Key key, std::size_t match) const;
    std::vector<NamespaceMappings> getNamespaceMappings(Key key) const;

    /// The position of the first child with that path text.
    std::optional<std::size_t> findEntry(std::string_view path) const;

    bool hasError() const { return m_errorCode != XmlErrorCode::none; }
    XmlErrorCode getErrorCode() const { return m_errorCode; }
    const std::string& getErrorMessage() const { return m_errorMessage; }

    /// Whether the document's XML declaration named an encoding.
    bool isEncodingDeclared() const { return m_encodingDeclared; }

private:
    const XmlResultEntry& entryFor(Key key) const;

    XmlRecord m_entries;
    XmlErrorCode m_errorCode = XmlErrorCode::none;
    std::string m_errorMessage;
    bool m_encodingDeclared = false;
};

} // namespace vexo::util::xml
