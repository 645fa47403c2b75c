#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

struct pcre2_real_code_8;

namespace ombrelrules_45_0 {

/// A compiled Perl-compatible expression over UTF-8, anchored at both ends. Immutable: copies share the compiled code,
/// and any number of threads may match against it.
class Pattern {
public:
    /// `optionen` are further PCRE2 compile options. Throws std::runtime_error for an invalid expression.
    explicit Pattern(std::string_view ausdruck, std::uint32_t optionen = 0);

    /// Whether the whole subject matches. To read the groups, use a `Matcher`.
    bool matches(std::string_view subject) const;

private:
    friend class Matcher;

    std::shared_ptr<const pcre2_real_code_8> m_code;
};

/// For expressions that are known only at run time: compiles each once and keeps it until the process ends.
/// Safe to call from any thread. Throws as the constructor does.
const Pattern& getCachedPattern(std::string_view ausdruck);

} // namespace ombrelrules_45_0
