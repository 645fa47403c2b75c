/*
 * Gives the rule key and the error ids one fixed spelling each, so that code that reports a result
 * and code that looks for it agree on the text. The constants are views of string literals and
 * thus valid for the whole run, and being inline they can be included in many source files without
 * clashing definitions. IErgebnis takes std::string, so a key has to be converted explicitly
 * before it is reported, whereas a std::string can be compared with a key directly, as
 * PluvErgebnisImpl does with testIDNummer.
 */
#pragma once

#include <string_view>

namespace ombrelrules_45_0 {

/// The rule key of every finding of the formal check.
inline constexpr std::string_view formalePruefungRegel = "formalePruefung";

/// The error ids under which the formal check, the formats and the verifiers report a value.
namespace errorKey {

inline constexpr std::string_view falscheAnzahlIndices = "falscheAnzahlIndices";
// Too small and too large are separate ids, so a receiver can tell from the id alone which bound
// was missed.
inline constexpr std::string_view zuKleineLfdNummer = "zuKleineLfdNummer";
inline constexpr std::string_view zuGrosseLfdNummer = "zuGrosseLfdNummer";
inline constexpr std::string_view zuKleineKontextnummer = "zuKleineKontextnummer";
inline constexpr std::string_view zuGrosseKontextnummer = "zuGrosseKontextnummer";
inline constexpr std::string_view zuKleineZeile = "zuKleineZeile";
inline constexpr std::string_view zuGrosseZeile = "zuGrosseZeile";
inline constexpr std::string_view zuKleinerUsb = "zuKleinerUsb";
inline constexpr std::string_view zuGrosserUsb = "zuGrosserUsb";
inline constexpr std::string_view keinUsbAngegeben = "keinUsbAngegeben";
// The opposite of keinUsbAngegeben: here the USB is given, and that is what is reported.
inline constexpr std::string_view usbAngegebenBeiMaxUsbNull = "usbAngegebenBeiMaxUsbNull";
inline constexpr std::string_view feldUnbekannt = "feldUnbekannt";
// From here to zeichenNichtImZeichensatz the ids are about the text of a value rather than about
// the instance that holds it.
inline constexpr std::string_view feldLeer = "feldLeer";
inline constexpr std::string_view wertZuLang = "wertZuLang";
inline constexpr std::string_view fuehrendesBlank = "fuehrendesBlank";
inline constexpr std::string_view nachfolgendesBlank = "nachfolgendesBlank";
// The text begins with a capital Z, unlike the constant and the other ids. Comparison is
// case-sensitive, so a search for the constant's own spelling would not match.
inline constexpr std::string_view zeichenNichtImZeichensatz = "ZeichenNichtImZeichensatz";

inline constexpr std::string_view stringZuKurz = "stringZuKurz";
// Not the same id as wertZuLang, stelligkeitZuLang or zahlZuLang: whoever filters for excess
// length has to list all four.
inline constexpr std::string_view stringZuLang = "stringZuLang";
inline constexpr std::string_view stringMitNewline = "stringMitNewline";
inline constexpr std::string_view stringFalschesMuster = "stringFalschesMuster";

inline constexpr std::string_view feldJaFalsch = "feldJaFalsch";
inline constexpr std::string_view feldJaNeinFalsch = "feldJaNeinFalsch";

inline constexpr std::string_view stelligkeitZuLang = "stelligkeitZuLang";
inline constexpr std::string_view zahlHatUngueltigeZeichen = "zahlHatUngueltigeZeichen";
// Signs are spread over this id and the next two, so code that handles them has to consider all
// three.
inline constexpr std::string_view zahlMitPlus = "zahlMitPlus";
inline constexpr std::string_view zahlMitVorzeichen = "zahlMitVorzeichen";
inline constexpr std::string_view zahlNullEnthaeltVorzeichen = "zahlNullEnthaeltVorzeichen";
inline constexpr std::string_view zahlIstNull = "zahlIstNull";
inline constexpr std::string_view zahlHatFuehrendeNullen = "zahlHatFuehrendeNullen";
inline constexpr std::string_view zahlHatDezimalTrenner = "zahlHatDezimalTrenner";
inline constexpr std::string_view zahlOhneDezimalTrenner = "zahlOhneDezimalTrenner";
inline constexpr std::string_view zahlZuvieleVorkommastellen = "zahlZuvieleVorkommastellen";
inline constexpr std::string_view zahlFalscheAnzahlNachkommastellen = "zahlFalscheAnzahlNachkommastellen";
// Length and numeric value have separate ids: "007" is three characters long but has the value 7,
// so it can be long enough and still too small.
inline constexpr std::string_view zahlZuKurz = "zahlZuKurz";
inline constexpr std::string_view zahlZuLang = "zahlZuLang";
inline constexpr std::string_view zahlZuKlein = "zahlZuKlein";
inline constexpr std::string_view zahlZuGross = "zahlZuGross";

inline constexpr std::string_view datumFalsch = "datumFalsch";
inline constexpr std::string_view datumFormatFalsch = "datumFormatFalsch";
inline constexpr std::string_view datumBereichTrennerFehlt = "datumBereichTrennerFehlt";
inline constexpr std::string_view datumBereichFormatFalsch = "datumBereichFormatFalsch";
inline constexpr std::string_view datumBereichNichtGueltig = "datumBereichNichtGueltig";
inline constexpr std::string_view datumBereichDatumFalsch = "datumBereichDatumFalsch";

inline constexpr std::string_view ungueltigeEmail = "ungueltigeEmail";
inline constexpr std::string_view ungueltigeBIC = "ungueltigeBIC";
inline constexpr std::string_view ungueltigeIBAN = "ungueltigeIBAN";
inline constexpr std::string_view ungueltigesDatumMMJJ = "ungueltigesDatumMMJJ";
inline constexpr std::string_view ungueltigesDatumTTMMJJ = "ungueltigesDatumTTMMJJ";
inline constexpr std::string_view ungueltigeIDNummer = "ungueltigeIDNummer";
inline constexpr std::string_view ungueltigeUStIDNr = "ungueltigeUStIDNr";
// A different text from ungueltigeUStIDNr, so a comparison with one does not catch the other.
inline constexpr std::string_view ungueltigeDeutscheUStIDNr = "ungueltigeDeutscheUStIDNr";
inline constexpr std::string_view ungueltigeSteuernummer = "ungueltigeSteuernummer";
inline constexpr std::string_view ungueltigeBundessteuernummer = "ungueltigeBundessteuernummer";
inline constexpr std::string_view ungueltigeBundesfinanzamtsnummer = "ungueltigeBundesfinanzamtsnummer";
inline constexpr std::string_view ungueltigesEinheitswertAktenzeichen = "ungueltigesEinheitswertAktenzeichen";
inline constexpr std::string_view ungueltigesLaenderkuerzel = "ungueltigesLaenderkuerzel";

/// A well-formed identification number that only a test filing may use.
inline constexpr std::string_view testIDNummer = "testIDNummer";

} // namespace errorKey

} // namespace ombrelrules_45_0
