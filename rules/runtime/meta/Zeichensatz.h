#pragma once

#include <bitset>
#include <initializer_list>

namespace ombrelrules_45_0 {

/// A set of UTF-16 code units.
class Zeichensatz {
public:
    /// Both ends belong to it; one value is a single character.
    struct Bereich {
        char16_t first;
        char16_t last = first;
    };

    Zeichensatz() = default;

    Zeichensatz(std::initializer_list<Bereich> bereiche) {
        for (const auto [first, last] : bereiche)
            for (char32_t zeichen = first; zeichen <= last; ++zeichen)
                m_zeichen.set(zeichen);
    }

    bool contains(char16_t zeichen) const { return m_zeichen[zeichen]; }
    std::size_t size() const { return m_zeichen.count(); }

private:
    std::bitset<0x10000> m_zeichen;
};

} // namespace ombrelrules_45_0
