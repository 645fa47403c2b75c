/*
 * Makes one random change to a document by searching its text, without parsing it. Mutator draws a
 * kind of change, picks pieces as views into the document, and builds a new string around them.
 * The same document and seed give the same draws, and the document must outlive the Mutator.
 */
#include "fuzz/LineMutator.h"

#include <array>
#include <random>

namespace vexo::fuzz {
namespace {

// Values at the edge of what number, date and text readers take: 2147483648 is one more than a
// signed 32-bit integer holds, and 1e400 is beyond a double.
constexpr std::array awkwardValues{
    "",           " ",          "0",           "-0.00",       "-1",          "1.005",
    "INF",        "1e400",      "2147483648",  "-2147483648", "true",        "99999999999999999999999.99",
    "0001-01-01", "9999-12-31", "-2022-12-31", "12022-02-28", "2022-12-31Z", "2022-12-31T24:00:00+14:00",
    "$x$",        "%s",         "&#x10FFFF;",  "&lt;",        "a;;b",        "gaap:bs.ass",
};

/// The pieces are views of the document, and empty where it has none of the kind.
class Mutator {
public:
    Mutator(std::string_view document, unsigned seed) : m_document(document), m_random(seed) {}

    std::string mutate() {
        switch (below(8)) {
        case 0: return replace(anyElement(), "");
        case 1: return insertBefore(anyElement(), anyElement());
        case 2: return twice(anyElement());
        case 3: return rename(anyElement(), nameOf(anyElement()));
        case 4: return replace(anyBetween("=\"", "\""), anyBetween("=\"", "\""));
        case 5: return replace(anyBetween("=\"", "\""), anyAwkwardValue());
        case 6: return replace(anyText(), anyText());
        default: return replace(anyText(), anyAwkwardValue());
        }
    }

private:
    // The limit must not be 0.
    std::size_t below(std::size_t limit) { return m_random() % limit; }
    // Holds only for views into the document. This is why empty results are made with substr and
    // not as a fresh string_view.
    std::size_t offsetOf(std::string_view piece) const { return piece.data() - m_document.data(); }
    std::string_view anyAwkwardValue() { return awkwardValues[below(awkwardValues.size())]; }

    std::string_view anyBetween(std::string_view opening, std::string_view closing) {
        // The search starts at a random offset; the added one keeps the limit above 0 for an empty
        // document. Where nothing follows, the result is an empty view at the end, and a
        // replacement is then appended there.
        const auto found = m_document.find(opening, below(m_document.size() + 1));
        if (found == m_document.npos)
            return m_document.substr(m_document.size());
        const auto rest = m_document.substr(found + opening.size());
        return rest.substr(0, rest.find(closing));
    }

    std::string_view anyText() {
        const auto text = anyBetween("\">", "<");
        // A line break after the tag means child elements and no value, so a date element without
        // attributes is tried instead.
        return text.starts_with('\n') ? anyBetween("Date>", "<") : text;
    }

    /// One that starts a line.
    std::string_view anyElement() {
        const auto tag = anyBetween(" <", ">");
        if (tag.empty() || tag.starts_with('/'))
            return tag.substr(0, 0);
        // One step back takes in the opening bracket, which the tag leaves out.
        const auto element = m_document.substr(offsetOf(tag) - 1);
        const std::string end = tag.ends_with('/') ? "/>" : "</" + std::string(nameOf(element)) + '>';
        const auto found = element.find(end);
        // Without an end tag the element counts as empty.
        return element.substr(0, found == element.npos ? 0 : found + end.size());
    }

    static std::string_view nameOf(std::string_view element) {
        return element.empty() ? element : element.substr(1, element.find_first_of(" />\n", 1) - 1);
    }

    std::string replace(std::string_view piece, std::string_view text) const {
        return std::string(m_document).replace(offsetOf(piece), piece.size(), text);
    }

    std::string insertBefore(std::string_view place, std::string_view element) const {
        return replace(place.substr(0, 0), std::string(element) + "\n ");
    }

    std::string twice(std::string_view element) const { return insertBefore(element, element); }

    std::string rename(std::string_view element, std::string_view name) const {
        const auto oldName = nameOf(element);
        if (oldName.empty())
            return std::string(m_document);
        std::string renamed(element);
        // The end tag goes first, so that the offset of the name in the start tag still holds. In
        // <ab>1</ab>, of 10 characters, the name in the end tag is at 10 - 2 - 1 = 7. A
        // self-closing element skips this.
        if (element.ends_with('/' + std::string(oldName) + '>'))
            renamed.replace(renamed.size() - oldName.size() - 1, oldName.size(), name);
        return replace(element, renamed.replace(1, oldName.size(), name));
    }

    std::string_view m_document;
    std::minstd_rand m_random;
};

} // namespace

std::string mutateLines(std::string_view document, unsigned seed) {
    return Mutator(document, seed).mutate();
}

} // namespace vexo::fuzz
