#pragma once

#include <cstdint>
#include <string_view>

namespace vexo::print2 {

/// The value of the variable that `getVEXOPRINT2_CONTEXT_PRINT_MODE` names.
enum class PrintMode : std::int32_t { preview = 1, live = 2, debug = 3 };

// Global variables that the engine sets.
constexpr std::string_view getVEXOPRINT2_CONTEXT_PRINT_MODE() {
    return "vexo.print.modus";
}
/// The subject area of the field before the current one.
constexpr std::string_view getContext_KEY_LETZTER_SB() {
    return "vexo.print.letzterSachbereich";
}
/// As text: "1" on a server, "2" in a client.
inline constexpr std::string_view operatingModeVariable = "vexo.betriebsmodus";
inline constexpr std::string_view engineVersionVariable = "vexo.print.vexoPrintVersion";

// Local variables that an attendant sets for each field.
constexpr std::string_view getPrintOutput_VAR_FIELD_VALUE() {
    return "ausgabe.wert";
}
constexpr std::string_view getPrintOutput_VAR_FIELD_SB() {
    return "ausgabe.sachbereich";
}
constexpr std::string_view getPrintOutput_VAR_FIELD_SBKEY() {
    return "ausgabe.sachbereich.schluessel";
}
constexpr std::string_view getPrintOutput_VAR_FIELD_KZ() {
    return "ausgabe.kennzahl";
}
constexpr std::string_view getPrintOutput_VAR_FIELD_KZVALUE() {
    return "ausgabe.kennzahl.wert";
}
/// Millimetres of room above the field.
inline constexpr std::string_view spaceBeforeVariable = "haru.platzDavor";

/// The names of a data item's properties.
struct DataItemSetVexoData2 {
    static constexpr std::string_view getPropertyFeldkennung() { return "feldkennung"; }
    static constexpr std::string_view getPropertyKennzahl() { return "kennzahl"; }
    static constexpr std::string_view getPropertyKennzahl_ignoriert() { return "kennzahl_ignoriert"; }
    static constexpr std::string_view getPropertyLfdnr_vordruck() { return "lfdnr_vordruck"; }
    static constexpr std::string_view getPropertyMzi() { return "mzi"; }
    static constexpr std::string_view getPropertySachbereich() { return "sachbereich"; }
    static constexpr std::string_view getPropertySonderdruck() { return "sonderdruck"; }
    static constexpr std::string_view getPropertyUntersachbereich() { return "untersachbereich"; }
    static constexpr std::string_view getPropertyWert() { return "wert"; }
    static constexpr std::string_view getPropertyWertlaenge() { return "wertlaenge"; }
    static constexpr std::string_view getPropertyFormat() { return "format"; }
    static constexpr std::string_view getPropertyAnzahlnachkommastellen() { return "anzahlnachkommastellen"; }
    static constexpr std::string_view getPropertyFeldformat() { return "feldformat"; }
    static constexpr std::string_view getPropertyErste_seite_feld() { return "erste_seite_feld"; }
    /// Followed by the level, counted from 1.
    static constexpr std::string_view getPropertyIndex() { return "index"; }
};

} // namespace vexo::print2
