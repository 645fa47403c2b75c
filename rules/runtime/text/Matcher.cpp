/*
 * Runs a compiled pattern over a subject and keeps the outcome for reading groups. A search fills
 * the match data and moves the position, and the groups stay readable until the next attempt.
 */
#include "rules/runtime/text/Matcher.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <new>

namespace ombrelrules_45_0 {

Matcher::Matcher(const Pattern& pattern, std::string_view subject)
    : m_pattern(pattern), m_subject(subject.empty() ? "" : subject), // Older PCRE2 refuses a null pointer.
      m_matchData(pcre2_match_data_create_from_pattern(pattern.m_code.get(), nullptr), pcre2_match_data_free) {
    if (!m_matchData)
        throw std::bad_alloc();
}

bool Matcher::find() {
    // No match and an error both give a negative result, hence false. The position then stays
    // where it was.
    m_matched = pcre2_match(m_pattern.m_code.get(), reinterpret_cast<PCRE2_SPTR>(m_subject.data()), m_subject.size(),
                            m_position, 0, m_matchData.get(), nullptr) > 0;
    if (m_matched)
        m_position = pcre2_get_ovector_pointer(m_matchData.get())[1];
    return m_matched;
}

bool Matcher::matches() {
    m_position = 0;
    // The start is checked too, since \K in an expression can move it.
    return find() && pcre2_get_ovector_pointer(m_matchData.get())[0] == 0 && m_position == m_subject.size();
}

std::string Matcher::group(std::size_t index) const {
    if (!m_matched || index >= groupCount())
        return {};
    const PCRE2_SIZE* offsets = pcre2_get_ovector_pointer(m_matchData.get());
    // Offsets come in pairs: group 1 has its start at 2 and its end at 3.
    const PCRE2_SIZE start = offsets[2 * index];
    const PCRE2_SIZE end = offsets[2 * index + 1];
    return start == PCRE2_UNSET ? std::string() : std::string(m_subject.substr(start, end - start));
}

std::uint32_t Matcher::groupCount() const {
    return pcre2_get_ovector_count(m_matchData.get());
}

} // namespace ombrelrules_45_0
