/*
 * Searches texts by bytes or by characters. The four set searches load their set into a `CharSet`
 * and walk forward over the decoded characters, returning where a character begins. Those for the
 * last match run to the end of the text and remember the latest hit.
 */
#include "util/text/Search.h"

#include "util/text/CharSet.h"
#include "util/text/Substring.h"

#include <algorithm>

namespace vexo::util {

bool endsWithOccurrence(std::string_view text, std::string_view substring) {
    if (substring.empty() || substring.size() >= text.size())
        return false;
    std::size_t end = 0;
    // Each search resumes behind the previous occurrence. In "aaa" the substring "aa" is found at
    // 0 only, so `end` stays 2 and the answer is false, although the text ends with "aa".
    for (std::size_t found = text.find(substring); found != npos; found = text.find(substring, end))
        end = found + substring.size();
    return end == text.size();
}

std::size_t countChar(std::string_view text, char byte) {
    return static_cast<std::size_t>(std::ranges::count(text, byte));
}

} // namespace vexo::util

namespace vexo::util::utf8str {

std::size_t findFirstOf(std::string_view text, std::string_view set, std::size_t start) {
    const CharSet members(set);
    for (const Character character : Characters(text, start)) {
        if (members.contains(character.value))
            return character.begin;
    }
    return npos;
}

std::size_t findLastOf(std::string_view text, std::string_view set, std::size_t start) {
    const CharSet members(set);
    std::size_t last = npos;
    for (const Character character : Characters(text, start)) {
        if (members.contains(character.value))
            last = character.begin;
    }
    return last;
}

std::size_t findFirstNotOf(std::string_view text, std::string_view set, std::size_t start) {
    if (set.empty())
        return 0;
    // For a negated search, a set without usable members would turn every character into a hit, so
    // a bad set is turned away beforehand.
    if (!isValid(set))
        return npos;
    const CharSet members(set);
    for (const Character character : Characters(text, start)) {
        // A bad byte arrives as `rejected`, which a valid set does not hold, and so ends the
        // search here.
        if (!members.contains(character.value))
            return character.begin;
    }
    return npos;
}

std::size_t findLastNotOf(std::string_view text, std::string_view set, std::size_t start) {
    if (set.empty())
        return prevCharPos(npos, text);
    if (!isValid(set))
        return npos;
    const CharSet members(set);
    std::size_t last = npos;
    for (const Character character : Characters(text, start)) {
        // Gives up even if a candidate has already been found.
        if (character.value == rejected)
            return npos;
        if (!members.contains(character.value))
            last = character.begin;
    }
    return last;
}

std::size_t findInLeft(std::string_view text, std::string_view substring, std::size_t count) {
    // The text is cut first, so an occurrence that reaches beyond the first `count` characters is
    // not found.
    return left(text, count).find(substring);
}

} // namespace vexo::util::utf8str
