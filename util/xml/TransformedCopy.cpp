/*
 * Copies a text while exchanging the content of selected elements. A view of the input that is not
 * yet copied moves forward only: each replacement first copies what precedes it, then skips the
 * old piece. Elements must therefore arrive in the order in which they end, and finish must be
 * called last to copy the remainder.
 */
#include "util/xml/TransformedCopy.h"

#include <algorithm>
#include <utility>

namespace vexo::util::xml {
namespace {

constexpr std::string_view emptyTagEnd = "/>";

std::string endTagFor(std::string_view startTag) {
    // For "<a:b x='1'/>" the name ends at the space, which gives "</a:b>".
    return "</" + std::string(startTag.substr(1, startTag.find_first_of(" \t\r\n/>") - 1)) + '>';
}

} // namespace

TransformedCopy::TransformedCopy(std::string_view input, TransformationTable& table, std::string& output)
    : m_uncopied(input), m_table(table), m_output(output) {
    m_output.reserve(input.size());
    // Patterns share their index with the table's entries, so entries added later are not seen by
    // this object.
    for (const TransformationEntry& entry : table.getEntries())
        m_patterns.push_back(parsePath(entry.path));
}

void TransformedCopy::onElement(XmlPathView path, const XmlMatch& match) {
    // Inner elements end first. Replacing one would move the uncopied view past the start of the
    // outer element's content, which could then no longer be replaced.
    if (!isSelected(path) || hasSelectedAncestor(path))
        return;
    const std::vector<Replacement> replacements = transform(path, std::string(match.value));
    const bool hasContent = std::ranges::any_of(replacements, [](const auto& each) { return !each.content.empty(); });

    // An empty tag has to be opened to take content: "<a/>" with the new content x becomes
    // "<a>x</a>". With nothing to insert it keeps its form.
    if (hasContent && match.element.ends_with(emptyTagEnd)) {
        replaceInput(match.element.substr(match.element.size() - emptyTagEnd.size()), ">");
        write(replacements);
        m_output += endTagFor(match.element);
    } else {
        // The new content is written separately because each replacement needs its own span.
        replaceInput(match.value, "");
        write(replacements);
    }
}

bool TransformedCopy::isSelected(XmlPathView path) const {
    return std::ranges::any_of(m_patterns, [path](const XmlPath& pattern) { return isFullMatch(pattern, path); });
}

bool TransformedCopy::hasSelectedAncestor(XmlPathView path) const {
    // Stops short of the full depth, which is the element itself.
    for (std::size_t depth = 1; depth < path.size(); ++depth) {
        if (isSelected(path.first(depth)))
            return true;
    }
    return false;
}

/// The first entry that selects the element uses up its content; further ones start from nothing.
std::vector<TransformedCopy::Replacement> TransformedCopy::transform(XmlPathView path, std::string content) const {
    std::vector<Replacement> replacements;
    for (std::size_t entry = 0; entry < m_patterns.size(); ++entry) {
        if (isFullMatch(m_patterns[entry], path))
            replacements.push_back({entry, m_table.getEntries()[entry].function.transform(std::exchange(content, {}))});
    }
    return replacements;
}

void TransformedCopy::write(const std::vector<Replacement>& replacements) {
    for (const auto& [entry, content] : replacements) {
        // The span is taken before appending, so its offset is the output's present size,
        // including anything the string held at the start.
        m_table.addSpan(entry, {m_output.size(), content.size()});
        m_output += content;
    }
}

/// Copies the input up to `piece`, which is a part of it, and writes the replacement in its stead.
void TransformedCopy::replaceInput(std::string_view piece, std::string_view replacement) {
    // The piece must point into the uncopied view. With "<a>1</a>" left and the piece "1", the
    // offset is 3: "<a>" is copied and "</a>" remains.
    const auto offset = static_cast<std::size_t>(piece.data() - m_uncopied.data());
    m_output.append(m_uncopied.substr(0, offset)).append(replacement);
    m_uncopied.remove_prefix(offset + piece.size());
}

} // namespace vexo::util::xml
