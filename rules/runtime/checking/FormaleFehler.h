#pragma once

#include "rules/runtime/checking/FormalerFehlerId.h"
#include "rules/runtime/checking/FormatCheckContext.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace ombrelrules_45_0 {

/// The verdict on one value.
enum class FormatErgebnis : std::uint32_t {
    gueltig = 0,
    ungueltig = 1,
    testwert = 2, ///< Reported as a test identification number, but usable like a valid value.
};

/// A placeholder of an error text, such as "<maxLength>", and what replaces it.
struct Platzhalter {
    Platzhalter(std::string_view name, std::string_view wert) : name(name), wert(wert) {}
    Platzhalter(std::string_view name, std::int64_t wert) : name(name), wert(std::to_string(wert)) {}

    std::string_view name;
    std::string wert;
};

/// Replaces one placeholder after the other.
std::string ersetzePlatzhalter(std::string text, std::initializer_list<Platzhalter> platzhalter);

/// The path by which the data name the field under check.
std::string getFeldname(const FormatCheckContext& context);
/// Fills "<fieldName>".
std::string ersetzeFeldname(std::string_view text, const FormatCheckContext& context);
/// Fills "$Feld.Wert$" and then "$Feld$", the placeholders of a text that a field brings along.
std::string ersetzeFeldPlatzhalter(std::string_view text, const FormatCheckContext& context);

/// Reports a wrong value under the rule "formalePruefung", unless `ohneMeldung`. The verdict depends on the key alone.
FormatErgebnis addFormalenFehler(IErgebnis& ergebnis, std::string_view key, const IIdentifier& identifier,
                                 const std::string& text, bool ohneMeldung);
/// Reports the value under check with that text, its "<fieldName>" filled.
FormatErgebnis addFormalenFehlerFuerFeld(std::string_view key, std::string_view text,
                                         const FormatCheckContext& context);
/// The same with the text of an id.
FormatErgebnis meldeFormalenFehler(std::string_view key, FormalerFehlerId id, const FormatCheckContext& context,
                                   std::initializer_list<Platzhalter> platzhalter = {});

} // namespace ombrelrules_45_0
