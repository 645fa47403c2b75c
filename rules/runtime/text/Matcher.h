#pragma once

#include "rules/runtime/text/Pattern.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

struct pcre2_real_match_data_8;

namespace ombrelrules_45_0 {

/// Matches one subject against one pattern, both of which must outlive it. Belongs to one thread.
class Matcher {
public:
    Matcher(const Pattern& pattern, std::string_view subject);

    /// Matches from where the last match ended. A subject that is not valid UTF-8 never matches.
    bool find();
    /// Whether the whole subject matches.
    bool matches();

    /// The text that a group captured, 0 being the whole match. Empty when the group took no part or does not exist,
    /// and when the last attempt failed.
    std::string group(std::size_t index) const;
    /// The number of capture groups plus one.
    std::uint32_t groupCount() const;

private:
    const Pattern& m_pattern;
    std::string_view m_subject;
    std::unique_ptr<pcre2_real_match_data_8, void (*)(pcre2_real_match_data_8*)> m_matchData;
    std::size_t m_position = 0;
    bool m_matched = false;
};

} // namespace ombrelrules_45_0
