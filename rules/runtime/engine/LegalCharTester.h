#pragma once

#include "rules/runtime/meta/Zeichensatz.h"
#include "rules/runtime/text/Utf8.h"

#include <string_view>

namespace ombrelrules_45_0 {

/// Tests texts against the characters that a data kind allows. The set must outlive the tester.
class LegalCharTester {
public:
    explicit LegalCharTester(const Zeichensatz& allowed) : m_allowed(allowed) {}

    /// A malformed sequence, and a character above U+FFFE, is never allowed.
    bool test(std::string_view text) const {
        for (std::size_t position = 0; position < text.size();) {
            const char16_t character = decodeUtf8(position, text);
            if (character == invalidCodePoint || !m_allowed.contains(character))
                return false;
        }
        return true;
    }

private:
    const Zeichensatz& m_allowed;
};

} // namespace ombrelrules_45_0
