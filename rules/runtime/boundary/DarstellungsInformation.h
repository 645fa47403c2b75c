#pragma once

#include <compare>
#include <map>
#include <string>
#include <string_view>

namespace ombrelrules_45_0 {

/// The names of the display settings. "j" switches a setting on.
namespace darstellung {

inline constexpr std::string_view dezimalTrenner = "DezimalTrenner";
inline constexpr std::string_view wertWahr = "WertWahr";
inline constexpr std::string_view wertFalsch = "WertFalsch";
inline constexpr std::string_view konvertiereSteuernummer = "KonvertiereSteuernummer";
inline constexpr std::string_view konvertiereEnumerationen = "KonvertiereEnumerationen";
inline constexpr std::string_view datumTrenner = "DatumTrenner";
inline constexpr std::string_view datumBereichTrenner = "DatumBereichTrenner";
inline constexpr std::string_view datumReihenfolge = "DatumReihenfolge";
inline constexpr std::string_view datumNullenOptional = "DatumNullenOptional";

} // namespace darstellung

/// Settings that say how values look on the user's side. A setting with an empty `feld` holds for all fields.
class DarstellungsInformation {
public:
    struct Key {
        std::string schluessel;
        std::string feld;

        auto operator<=>(const Key&) const = default;
    };

    /// Replaces an earlier value. Throws std::runtime_error for an empty `schluessel`.
    void setWert(std::string_view schluessel, std::string_view feld, std::string_view wert);
    void setWert(std::string_view schluessel, std::string_view wert) { setWert(schluessel, {}, wert); }

    /// The text "null" when there is no such setting.
    const std::string& getWert(std::string_view schluessel, std::string_view feld = {}) const;
    bool hatWert(std::string_view schluessel, std::string_view feld = {}) const;

    /// The pairs of key and value, in the order of the keys.
    auto begin() const { return m_werte.begin(); }
    auto end() const { return m_werte.end(); }
    bool empty() const { return m_werte.empty(); }

private:
    std::map<Key, std::string> m_werte;
};

} // namespace ombrelrules_45_0
