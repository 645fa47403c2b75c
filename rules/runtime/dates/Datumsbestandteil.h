#pragma once

#include <string_view>

namespace ombrelrules_45_0 {

/// A part of a date that a format can name and a partially known date can leave open.
class Datumsbestandteil {
public:
    static const Datumsbestandteil jahr;
    static const Datumsbestandteil monat;
    static const Datumsbestandteil tag;
    static const Datumsbestandteil stunde;

    /// The part for 'J', 'M' or 'T', the letters of a display order. Throws std::runtime_error for any other.
    static Datumsbestandteil fuerReihenfolgeZeichen(char zeichen);

    /// The part's letter in a format.
    constexpr char getKennung() const { return m_kennung; }
    constexpr bool hatKennung(const Datumsbestandteil& other) const { return m_kennung == other.m_kennung; }
    /// The zeros that mark the part as open.
    constexpr std::string_view getStandardWert() const { return m_standardWert; }
    constexpr bool istEnthaltenIn(std::string_view format) const {
        return format.find(m_kennung) != std::string_view::npos;
    }

private:
    constexpr Datumsbestandteil(char kennung, std::string_view standardWert)
        : m_kennung(kennung), m_standardWert(standardWert) {}

    char m_kennung;
    std::string_view m_standardWert;
};

inline constexpr Datumsbestandteil Datumsbestandteil::jahr{'y', "0000"};
inline constexpr Datumsbestandteil Datumsbestandteil::monat{'M', "00"};
inline constexpr Datumsbestandteil Datumsbestandteil::tag{'d', "00"};
inline constexpr Datumsbestandteil Datumsbestandteil::stunde{'H', "00"};

} // namespace ombrelrules_45_0
