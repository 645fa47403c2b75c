/*
 * Fixes the exact spellings that select a predefined field type, so that code naming a type need
 * not repeat the literal. The constants are views of string literals and need no construction at
 * start-up; being `inline`, each is one object however many sources include it.
 */
#pragma once

#include <string_view>

namespace ombrelrules_45_0 {

/// The names of the predefined field types.
namespace typname {
inline constexpr std::string_view bic = "BIC";
inline constexpr std::string_view iban = "IBAN";
inline constexpr std::string_view ustIdNr = "UStIdNr";
inline constexpr std::string_view deutscheUStIdNr = "deutscheUStIdNr";
inline constexpr std::string_view datumMMJJ = "DATUM_MMJJ";
inline constexpr std::string_view datumTTMMJJ = "DATUM_TTMMJJ";
inline constexpr std::string_view laenderkuerzel = "Laenderkuerzel";
inline constexpr std::string_view steuernummer = "Steuernummer";
inline constexpr std::string_view bundessteuernummer = "Bundessteuernummer";
inline constexpr std::string_view einheitswertAktenzeichen = "EinheitswertAktenzeichen";
inline constexpr std::string_view eMail = "EMail";
inline constexpr std::string_view bundesfinanzamtsnummer = "Bundesfinanzamtsnummer";
inline constexpr std::string_view idNr = "IDNr";
} // namespace typname

} // namespace ombrelrules_45_0
