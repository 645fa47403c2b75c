/*
 * Compiles expressions and caches those requested at run time. Matching goes through a temporary
 * matcher, so a pattern itself keeps no state between calls.
 */
#include "rules/runtime/text/Pattern.h"

#include "rules/runtime/text/Hash.h"
#include "rules/runtime/text/Matcher.h"

// Must precede the include: it maps the generic PCRE2 names to the 8-bit functions and types that
// the headers declare.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <mutex>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace ombrelrules_45_0 {

Pattern::Pattern(std::string_view ausdruck, std::uint32_t optionen) {
    const std::string text(ausdruck);
    int error = 0;
    PCRE2_SIZE errorOffset = 0;
    pcre2_code* code =
        pcre2_compile(reinterpret_cast<PCRE2_SPTR>(text.c_str()), text.size(),
                      optionen | PCRE2_ANCHORED | PCRE2_ENDANCHORED | PCRE2_UTF, &error, &errorOffset, nullptr);
    if (!code)
        throw std::runtime_error("Pattern " + text + " nicht valide");
    m_code.reset(code, pcre2_code_free);
}

bool Pattern::matches(std::string_view subject) const {
    return Matcher(*this, subject).matches();
}

const Pattern& getCachedPattern(std::string_view ausdruck) {
    static std::mutex mutex;
    // References to the elements of an unordered_map survive rehashing, so a returned pattern
    // stays valid while others are added.
    static std::unordered_map<std::string, Pattern, StringHash, std::equal_to<>> patterns;

    const std::lock_guard lock(mutex);
    if (const auto found = patterns.find(ausdruck); found != patterns.end())
        return found->second;
    // An invalid expression throws before anything is inserted.
    return patterns.emplace(ausdruck, Pattern(ausdruck)).first->second;
}

} // namespace ombrelrules_45_0
