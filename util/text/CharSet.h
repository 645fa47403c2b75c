#pragma once

#include "util/text/Utf8.h"

namespace vexo::util::utf8str {

/// The characters of a text, decoded once for many membership tests. A bad byte is never a member, and a text that is
/// not valid UTF-8 gives the empty set.
class CharSet {
public:
    explicit CharSet(std::string_view members) : m_members(isValid(members) ? decode(members) : std::u32string()) {}

    bool contains(char32_t character) const { return character != rejected && m_members.find(character) != npos; }

private:
    std::u32string m_members;
};

} // namespace vexo::util::utf8str
