#include "util/xml/XmlResultSet.h"

#include "util/xml/Entities.h"
#include "util/xml/Transcoding.h"

#include <algorithm>
#include <functional>

namespace vexo::util::xml {
namespace {

template <typename Item, typename Function>
auto mapped(const std::vector<Item>& items, Function function) {
    std::vector<std::decay_t<std::invoke_result_t<Function, const Item&>>> results;
    results.reserve(items.size());
    for (const Item& item : items)
        results.push_back(std::invoke(function, item));
    return results;
}

} // namespace

XmlResultSet::XmlResultSet(XmlRecord entries, bool encodingDeclared)
    : m_entries(std::move(entries)), m_encodingDeclared(encodingDeclared) {}

XmlResultSet::XmlResultSet(XmlRecord entries, const std::string& encoding, bool encodingDeclared)
    : XmlResultSet(std::move(entries), encodingDeclared) {
    if (!createTranscoder(encoding)) {
        m_errorCode = XmlErrorCode::encoding;
        m_errorMessage = "Konnte Transcoder fuer \"" + encoding + "\" nicht initialisieren";
    }
}

XmlResultSet::XmlResultSet(XmlErrorCode code, std::string message, XmlRecord entries, bool encodingDeclared)
    : m_entries(std::move(entries)), m_errorCode(code), m_errorMessage(std::move(message)),
      m_encodingDeclared(encodingDeclared) {}

std::string XmlResultSet::getValue(Key key) const {
    try {
        return decodeXmlEntities(getValueSpan(key).value_or(""));
    } catch (ParseException& exception) {
        exception.path = entryFor(key).path;
        throw;
    }
}

std::vector<std::string> XmlResultSet::getValues(Key key) const {
    return mapped(entryFor(key).matches, [](const XmlMatch& match) { return decodeXmlEntities(match.value); });
}

std::vector<XmlResultSet> XmlResultSet::getResultSets(Key key) const {
    return mapped(entryFor(key).records,
                  [this](const XmlRecord& record) { return XmlResultSet(record, m_encodingDeclared); });
}

XmlResultSet XmlResultSet::getResultSet(Key key) const {
    const std::vector<XmlRecord>& records = entryFor(key).records;
    if (records.empty())
        return {XmlErrorCode::noResults, "No results", {}, m_encodingDeclared};
    return {records.front(), m_encodingDeclared};
}

std::optional<XmlTextSpan> XmlResultSet::getValueSpan(Key key) const {
    const std::vector<XmlMatch>& matches = entryFor(key).matches;
    return matches.empty() ? std::nullopt : std::optional(matches.front().value);
}

std::vector<XmlTextSpan> XmlResultSet::getRawValues(Key key) const {
    return mapped(entryFor(key).matches, &XmlMatch::value);
}

std::optional<XmlTextSpan> XmlResultSet::getElementSpan(Key key, std::size_t match) const {
    const std::vector<XmlMatch>& matches = entryFor(key).matches;
    return match < matches.size() ? std::optional(matches[match].element) : std::nullopt;
}

std::vector<NamespaceMappings> XmlResultSet::getNamespaceMappings(Key key) const {
    return mapped(entryFor(key).matches, &XmlMatch::namespaces);
}

std::optional<std::size_t> XmlResultSet::findEntry(std::string_view path) const {
    const auto found = std::ranges::find(m_entries, path, &XmlResultEntry::path);
    return found == m_entries.end() ? std::nullopt : std::optional<std::size_t>(found - m_entries.begin());
}

const XmlResultEntry& XmlResultSet::entryFor(Key key) const {
    static const XmlResultEntry nothing;
    const auto* path = std::get_if<std::string_view>(&key.m_key);
    const std::size_t position = path ? findEntry(*path).value_or(m_entries.size()) : std::get<std::size_t>(key.m_key);
    return position < m_entries.size() ? m_entries[position] : nothing;
}

} // namespace vexo::util::xml
