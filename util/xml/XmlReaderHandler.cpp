#include "util/xml/XmlReaderHandler.h"

#include <xercesc/sax2/Attributes.hpp>

#include <algorithm>
#include <utility>

namespace vexo::util::xml {
namespace {

/// In a well-formed tag, whatever is quoted is an attribute's value. Takes the next one off the tag's text.
XmlTextSpan takeQuoted(std::string_view& tag) {
    const std::size_t opening = tag.find_first_of("\"'");
    if (opening == tag.npos)
        return {};
    const std::size_t closing = std::min(tag.find(tag[opening], opening + 1), tag.size());
    const XmlTextSpan value = tag.substr(opening + 1, closing - opening - 1);
    tag.remove_prefix(std::min(closing + 1, tag.size()));
    return value;
}

} // namespace

XmlReaderHandler::XmlReaderHandler(std::string_view text, XmlReaderContext& context, MatchRecorder& recorder,
                                   TransformedCopy* copy, std::string_view stopPath)
    : m_text(text), m_context(context), m_recorder(recorder), m_copy(copy), m_stopSteps(parsePath(stopPath)) {}

bool XmlReaderHandler::parseOn() {
    bool more = true;
    while (more && !m_stopped) {
        m_stepStart = offset();
        more = m_context.reader->parseNext(m_context.scanToken);
    }
    return more;
}

void XmlReaderHandler::startDTD(const XMLCh*, const XMLCh*, const XMLCh*) {
    throw xercesc::SAXParseException(u"Eine DOCTYPE-Deklaration ist nicht zulaessig", *m_locator);
}

void XmlReaderHandler::startPrefixMapping(const XMLCh* prefix, const XMLCh* uri) {
    m_announcedNamespaces[narrow(prefix)] = narrow(uri);
}

void XmlReaderHandler::startElement(const XMLCh*, const XMLCh* localName, const XMLCh*,
                                    const xercesc::Attributes& attributes) {
    std::string name = narrow(localName);
    const std::int64_t position = ++m_context.levels.back().childCounts[name];
    m_context.currentPath.push_back({std::move(name), position});
    m_context.levels.push_back(
        {.tagStart = m_stepStart, .contentStart = offset(), .namespaces = std::exchange(m_announcedNamespaces, {})});

    m_stopped = isFullMatch(m_stopSteps, m_context.currentPath);
    recordAttributes(attributes);
}

void XmlReaderHandler::recordAttributes(const xercesc::Attributes& attributes) {
    const XmlReaderContext::Level& element = m_context.levels.back();
    std::string_view tag = between(element.tagStart, element.contentStart);
    XmlMatch match{.element = between(0, 0), .namespaces = element.namespaces};
    for (XMLSize_t i = 0; i < attributes.getLength() && !m_stopped; ++i) {
        m_context.currentPath.push_back({.name = narrow(attributes.getLocalName(i)), .kind = Step::Kind::attribute});
        match.value = takeQuoted(tag);
        record(match);
        m_context.currentPath.pop_back();
    }
}

void XmlReaderHandler::endElement(const XMLCh*, const XMLCh*, const XMLCh*) {
    XmlReaderContext::Level& element = m_context.levels.back();
    const XmlMatch match{.value = between(element.contentStart, m_stepStart),
                         .element = between(element.tagStart, offset()),
                         .namespaces = std::move(element.namespaces)};
    record(match);
    if (m_copy)
        m_copy->onElement(m_context.currentPath, match);
    m_context.levels.pop_back();
    m_context.currentPath.pop_back();
}

void XmlReaderHandler::record(const XmlMatch& match) {
    if (m_recorder.recordMatch(m_context.currentPath, match) && m_recorder.isSatisfied())
        m_stopped = true;
}

std::size_t XmlReaderHandler::offset() const {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF"; // The parser does not count it.
    return m_context.reader->getSrcOffset() + (m_text.starts_with(byteOrderMark) ? byteOrderMark.size() : 0);
}

/// Empty when `end` comes first, as for the content of an empty-element tag.
XmlTextSpan XmlReaderHandler::between(std::size_t begin, std::size_t end) const {
    return m_text.substr(begin, end > begin ? end - begin : 0);
}

} // namespace vexo::util::xml
