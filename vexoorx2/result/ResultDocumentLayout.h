#pragma once

#include "vexoorx2/result/ErgebnisEintrag.h"

#include <array>
#include <string_view>

// The elements of the result document, for its writer and its reader.
namespace vexo::orx2::layout {

inline constexpr std::string_view root = "VexoBearbeiteVorgang";
inline constexpr std::string_view erfolg = "Erfolg";
inline constexpr std::string_view semanticIndexName = "name";

/// One child of an entry's element.
struct Item {
    std::string_view element;
    /// Null for the semantic index, which has an element for each of its pairs.
    std::string ErgebnisEintrag::*text = nullptr;
    /// Written in place of an empty text. Without it the element is left out.
    std::string_view placeholder;
};

constexpr auto itemsOf(std::string_view idElement, std::string_view missingTicket) {
    return std::to_array<Item>({
        {"Nutzdatenticket", &ErgebnisEintrag::nutzdatenticket, missingTicket},
        {"Feldidentifikator", &ErgebnisEintrag::feldidentifikator},
        {"Mehrfachzeilenindex", &ErgebnisEintrag::mehrfachzeilenindex},
        {"LfdNrVordruck", &ErgebnisEintrag::lfdNrVordruck},
        {"VordruckZeilennummer", &ErgebnisEintrag::vordruckZeilennummer},
        {"SemantischerIndex"},
        {"Untersachbereich", &ErgebnisEintrag::untersachbereich},
        {"PrivateKennnummer", &ErgebnisEintrag::privateKennnummer},
        {"RegelName", &ErgebnisEintrag::regelName},
        {idElement, &ErgebnisEintrag::fachlicheId},
        {"Text", &ErgebnisEintrag::text},
    });
}

struct Entry {
    std::string_view element;
    decltype(itemsOf({}, {})) items;
};

inline constexpr Entry fehler{"FehlerRegelpruefung", itemsOf("FachlicheFehlerId", "-")};
inline constexpr Entry hinweis{"Hinweis", itemsOf("FachlicheHinweisId", "")};

} // namespace vexo::orx2::layout
