/*
 * Turns an error key with a verifier's id, or the id of a formal error alone, into a German
 * message whose placeholders are still unfilled. Verifier texts come from a table searched by key
 * and id, formal texts from a switch over the id. DefaultFehlerLookup holds the full wording, and
 * PluvFehlerLookup answers for the cases it words differently and passes the rest on to it.
 * UtilFehlerLookup reworks the finished verifier text instead. The two free functions at the end
 * pick one of two shared objects by a flag and call it through the base class. Combinations and
 * ids without a text end in an exception, not in a blank message.
 */
#include "rules/runtime/checking/FehlerLookup.h"

#include "rules/runtime/boundary/ErrorKeys.h"
#include "rules/runtime/text/Strings.h"

#include <optional>
#include <stdexcept>

namespace ombrelrules_45_0 {
namespace {

using enum FormalerFehlerId;
using Id = VerifierFehlerId;

// One row of the verifier table. The members are views, so what they point to must live as long as
// the table; string literals do.
struct VerifierText {
    std::string_view key;
    // When empty, the row matches whatever id comes with the key, so the key alone selects the
    // text.
    std::optional<VerifierFehlerId> id;
    std::string_view text;
};

// Converts to an empty optional in the rows below and marks a key that has one text for all its
// ids.
constexpr auto jedeId = std::nullopt;

// The search takes the first matching row. A key has either a single jedeId row or one row per id;
// a jedeId row placed before others of the same key would hide them. The two UStIDNr keys count
// differently: the texts of ungueltigeUStIDNr count the characters after the two-letter country
// prefix, while those of ungueltigeDeutscheUStIDNr speak of exactly 9 digits in the whole number.
constexpr VerifierText verifierTexte[] = {
    {errorKey::ungueltigeEmail, jedeId, "Feld '$<fieldName>$': ungültige E-Mail-Adresse."},
    {errorKey::ungueltigeIBAN, Id::ibanAufbau,
     "Feld '$<fieldName>$': Ungültige IBAN: IBAN muss aus zweistelligem Ländercode gefolgt von zweistelliger Prüfziffer gefolgt von der Basic Bank Account Number bestehen. Achten Sie auch darauf, keine Leerzeichen einzugeben."},
    {errorKey::ungueltigeIBAN, Id::ibanLaendercode,
     "Feld '$<fieldName>$': Ungültige IBAN: Der angegebene Ländercode ist ungültig oder wird aktuell im OMBREL-Verfahren nicht unterstützt."},
    {errorKey::ungueltigeIBAN, Id::ibanLandesaufbau,
     "Feld '$<fieldName>$': Ungültige IBAN: Die angegebene IBAN entspricht nicht dem für das angegebene Land definierten formalen Aufbau der IBAN."},
    {errorKey::ungueltigeIBAN, Id::ibanPruefziffer,
     "Feld '$<fieldName>$': Ungültige IBAN: Die Prüfziffernberechnung zur angegebenen IBAN führt zu einer abweichenden Prüfziffer."},
    {errorKey::ungueltigeBIC, Id::bicAufbau,
     "Feld '$<fieldName>$': Ungültiger BIC: Der formale Aufbau des angegebenen BIC ist ungültig."},
    {errorKey::ungueltigeBIC, Id::bicLaendercode,
     "Feld '$<fieldName>$': Ungültiger BIC: Der angegebene Ländercode ist ungültig oder wird aktuell im OMBREL-Verfahren nicht unterstützt."},
    {errorKey::ungueltigesDatumMMJJ, jedeId,
     "Das Datum im Feld '$<fieldName>$' ist nicht gültig. (Erforderliches Format: MM.JJ)."},
    {errorKey::ungueltigesDatumTTMMJJ, jedeId,
     "Das Datum im Feld '$<fieldName>$' ist nicht gültig. (Erforderliches Format: TT.MM.JJ)."},
    {errorKey::testIDNummer, Id::idNrTestnummer,
     "Feld '$<fieldName>$' ist eine Test-Identifikationsnummer und nur für den Testbetrieb zugelassen."},
    {errorKey::ungueltigeIDNummer, jedeId, "Feld '$<fieldName>$': Ungültige Identifikationsnummer."},
    {errorKey::ungueltigeUStIDNr, Id::ustIdNrAufbau,
     "Feld '$<fieldName>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. Die UStIDNr muss mit zwei Großbuchstaben beginnen, dem Länderkürzel. Die folgenden Zeichen können Kleinbuchstaben, Großbuchstaben, Ziffern oder die Sonderzeichen '+' und '*', jedoch keine anderen Sonderzeichen, keine Leerzeichen und keine Umlaute sein."},
    {errorKey::ungueltigeUStIDNr, Id::ustIdNrDeutscheLaenge,
     "Feld '$<fieldName>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. In Deutschland muss die UStIDNr nach dem zweistelligen Länderkürzel genau 9 Zeichen enthalten."},
    {errorKey::ungueltigeUStIDNr, Id::ustIdNrZuKurz,
     "Feld '$<fieldName>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. Die UStIDNr muss nach dem zweistelligen Länderkürzel mindestens 5 Zeichen enthalten."},
    {errorKey::ungueltigeUStIDNr, Id::ustIdNrZuLang,
     "Feld '$<fieldName>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. Die UStIDNr darf nach dem zweistelligen Länderkürzel maximal 12 Zeichen enthalten."},
    {errorKey::ungueltigeUStIDNr, Id::ustIdNrUngueltig,
     "Feld '$<fieldName>$': Ungültige UStIDNr: Die angegebene Umsatzsteuer-Identifikationsnummer ist ungültig."},
    {errorKey::ungueltigeDeutscheUStIDNr, Id::deutscheUStIdNrLaenge,
     "Feld '$<fieldName>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. In Deutschland muss die UStIDNr genau 9 Ziffern enthalten."},
    {errorKey::ungueltigeDeutscheUStIDNr, Id::deutscheUStIdNrAufbau,
     "Feld '$<fieldName>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. In Deutschland besteht die UStIDNr aus 9 Ziffern, wobei die erste Ziffer von 0 verschieden ist."},
    {errorKey::ungueltigeDeutscheUStIDNr, Id::deutscheUStIdNrPruefziffer,
     "Feld '$<fieldName>$': Ungültige UStIDNr: Die angegebene Umsatzsteuer-Identifikationsnummer ist ungültig."},
    {errorKey::ungueltigeSteuernummer, jedeId,
     "Feld '$<fieldName>$': Sie haben eine ungültige Steuernummer angegeben."},
    {errorKey::ungueltigesEinheitswertAktenzeichen, jedeId,
     "Feld '$<fieldName>$': Sie haben ein ungültiges Aktenzeichen angegeben."},
    {errorKey::ungueltigeBundesfinanzamtsnummer, Id::finanzamtAufbau,
     "Feld '$<fieldName>$': Ungültige Bundesfinanzamtsnummer: Der formale Aufbau der angegebenen Bundesfinanzamtsnummer ist ungültig. Die Bundesfinanzamtsnummer ist als vierstellige Zahl anzugeben."},
    {errorKey::ungueltigeBundesfinanzamtsnummer, Id::finanzamtUnbekannt,
     "Feld '$<fieldName>$': Ungültige Bundesfinanzamtsnummer: Die Bundesfinanzamtsnummer ist ungültig oder wird aktuell im OMBREL-Verfahren nicht unterstützt."},
    {errorKey::ungueltigesLaenderkuerzel, jedeId,
     "Feld '$<fieldName>$': Ungültiges Länderkürzel: Das Länderkürzel ist ungültig oder wird aktuell im OMBREL-Verfahren nicht unterstützt."},
    {errorKey::ungueltigeBundessteuernummer, jedeId,
     "Feld '$<fieldName>$': Sie haben eine ungültige Bundessteuernummer angegeben."},
};

// Serves both id enums. A scoped enum does not convert to a number by itself, so std::to_string
// needs the cast; zahlZuKurz becomes "18".
std::string alsZahl(auto id) {
    return std::to_string(static_cast<std::int32_t>(id));
}

// Both objects are built on the first call and live until the program ends, so the returned
// reference stays valid.
const DefaultFehlerLookup& lookup(bool pluvTexte) {
    static const DefaultFehlerLookup standard;
    static const PluvFehlerLookup pluv;
    // Both operands are lvalues, so the result is a reference to the base part of pluv and not a
    // sliced copy. Virtual calls through it still reach the Pluv overrides.
    return pluvTexte ? pluv : standard;
}

} // namespace

// Walks the table from the top and returns a copy of the first text whose key and id both fit.
// With ungueltigeBIC and bicLaendercode, the row for bicAufbau fails on the id and the next one
// matches. With ungueltigeBIC and ibanAufbau no row fits, and the call throws.
std::string DefaultFehlerLookup::getFehlertext(std::string_view key, VerifierFehlerId id) const {
    // Qualified with Id because the unqualified keinFehler is the one of FormalerFehlerId. The
    // test comes before the search, where a jedeId row would otherwise match keinFehler as well.
    if (id == Id::keinFehler)
        return {};
    for (const VerifierText& zeile : verifierTexte) {
        // For a row without an id, value_or yields the id asked for, so the comparison holds and
        // only the key decides.
        if (zeile.key == key && zeile.id.value_or(id) == id)
            return std::string(zeile.text);
    }
    // Both parts go into the message, since either may be known on its own and only the pair has
    // no row.
    throw std::runtime_error("Unbekannte Kombination aus errorKey '" + std::string(key) + "' und fehlerId '" +
                             alsZahl(id) + "'\n");
}

// The switch has no default, so a compiler that warns about unhandled enumerators can point out a
// new id that still lacks its text. Cases that share a return differ only in their id here;
// PluvFehlerLookup may group them in another way.
std::string DefaultFehlerLookup::getFormalenFehlertext(FormalerFehlerId id) const {
    switch (id) {
    case keinFehler: return {};
    case zahlNichtGanzzahlig:
    case zahlMitDezimalTrenner: return "Das Feld '$<fieldName>$' darf nur einen ganzzahligen Wert enthalten.";
    // The caller has to supply the zeros to match the number of places: with "," as separator,
    // "00" as zeros and 2 places the text asks for '0,00'.
    case zahlFormat:
        return "Das Feld '$<fieldName>$' muss vom Format '0<decimalSeparator><zeros>' mit genau <numberOfDecimalPlaces> Nachkommastellen sein. Leerzeichen oder <decimalSeparatorInvalid> sind nicht zulässig.";
    case zahlFormatSigniert:
        return "Das Feld '$<fieldName>$' muss vom Format '0<decimalSeparator><zeros>' oder '-0<decimalSeparator><zeros>' mit genau <numberOfDecimalPlaces> Nachkommastellen sein. Leerzeichen oder <decimalSeparatorInvalid> sind nicht zulässig.";
    // The only number text with a lower and an upper limit for the decimal places, so it needs two
    // placeholders filled.
    case zahlNachkommabereich:
        return "Das Feld '$<fieldName>$' muss eine Zahl mit <numberOfDecimalPlaces> bis <maxNumberOfDecimalPlaces> Nachkommastellen sein. Leerzeichen oder <decimalSeparatorInvalid> sind nicht zulässig.";
    case zahlKeineZahl:
        return "Das Feld '$<fieldName>$' muss eine Zahl sein. Leerzeichen oder <decimalSeparatorInvalid> sind nicht zulässig.";
    case zahlZuVieleZiffern: return "Das Feld '$<fieldName>$' darf nur maximal <maxLength> Stellen umfassen.";
    // Meant for a field that takes no sign at all. The next text still allows a minus before a
    // negative value and objects to inputs such as "+5" or "-0".
    case zahlMitVorzeichen:
        return "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Werte müssen ohne Vorzeichen eingetragen werden.";
    case zahlMitPlus:
    case zahlNullMitVorzeichen:
        return "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Wert 0 sowie positive Werte müssen ohne Vorzeichen eingetragen werden.";
    // The limit counts the digits before the decimal separator. The zahlStellen texts further down
    // use the same placeholder but speak of digits in general.
    case zahlVorkommastellen:
    case centVorkommastellen:
        return "Das Feld '$<fieldName>$' darf maximal <numberOfDigitsBeforeDecimalPoint> Vorkommastellen enthalten.";
    // The minus sign is mentioned apart from the limit, so it does not count as one of the allowed
    // digits.
    case zahlVorkommastellenSigniert:
    case centVorkommastellenSigniert:
        return "Das Feld '$<fieldName>$' darf maximal <numberOfDigitsBeforeDecimalPoint> Vorkommastellen und ein negatives Vorzeichen enthalten.";
    case zahlStellen:
    case euroStellen:
        return "Das Feld '$<fieldName>$' darf maximal <numberOfDigitsBeforeDecimalPoint> Stellen enthalten.";
    case zahlStellenSigniert:
    case euroStellenSigniert:
        return "Das Feld '$<fieldName>$' darf maximal <numberOfDigitsBeforeDecimalPoint> Stellen und ein negatives Vorzeichen enthalten.";
    // Excludes zero itself, unlike the zahlZuKlein text, whose <minValue> is still an allowed
    // value.
    case zahlIstNull: return "Der im Feld '$<fieldName>$' eingegebene Wert muss größer als 0 sein.";
    case zahlIstNullSigniert: return "Der im Feld '$<fieldName>$' eingegebene Wert muss ungleich 0 sein.";
    case zahlFuehrendeNullen:
    case euroFuehrendeNullen:
    case centFuehrendeNullen: return "Im Feld '$<fieldName>$' sind führende Nullen nicht zulässig.";
    // Counts characters against <minLength>, so numbers, amounts and plain texts can share the
    // wording. The ZuKlein texts compare the value instead.
    case zahlZuKurz:
    case euroZuKurz:
    case centZuKurz:
    case stringZuKurz: return "Das Feld '$<fieldName>$' muss mindestens <minLength> Zeichen enthalten.";
    case zahlZuLang:
    case euroZuLang:
    case centZuLang:
    case stringZuLang: return "Das Feld '$<fieldName>$' darf maximal <maxLength> Zeichen enthalten.";
    case zahlZuKlein:
    case euroZuKlein:
    case centZuKlein: return "Der im Feld '$<fieldName>$' eingegebene Wert muss größer oder gleich <minValue> sein.";
    // The bound is inclusive: with <maxValue> filled as 100, the text allows 100 and rejects 101.
    case zahlZuGross:
    case euroZuGross:
    case centZuGross: return "Der im Feld '$<fieldName>$' eingegebene Wert muss kleiner oder gleich <maxValue> sein.";
    case euroFormat:
        return "Feld '$<fieldName>$': Volle Geldbeträge müssen als Ziffernfolge ohne Punkt, Leerzeichen oder Komma eingetragen werden. Negative Geldbeträge sind nicht zulässig.";
    case euroFormatSigniert:
        return "Feld '$<fieldName>$': Volle Geldbeträge müssen als Ziffernfolge ohne Punkt, Leerzeichen oder Komma eingetragen werden. Negativen Geldbeträgen ist ein negatives Vorzeichen voranzustellen.";
    case euroMitVorzeichen:
    case centMitVorzeichen:
        return "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Geldbeträge müssen ohne Vorzeichen eingetragen werden.";
    // Differs from the text for euroNullMitVorzeichen in one word, "eingetragen" against
    // "eingegeben", so the two cases cannot be merged without changing a message. The cent pair
    // below differs in the same way.
    case euroMitPlus:
        return "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Betrag 0 sowie positive Beträge müssen ohne Vorzeichen eingetragen werden.";
    case euroNullMitVorzeichen:
        return "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Betrag 0 sowie positive Beträge müssen ohne Vorzeichen eingegeben werden.";
    // Amounts with cents have two decimal places in every case, so "00" and the 2 are written out,
    // and only the separators are left to fill.
    case centFormat:
        return "Feld '$<fieldName>$': Geldbeträge müssen vom Format '0<decimalSeparator>00' mit genau 2 Nachkommastellen sein. Leerzeichen oder <decimalSeparatorInvalid> sind nicht zulässig.";
    case centFormatSigniert:
        return "Feld '$<fieldName>$': Geldbeträge müssen vom Format '0<decimalSeparator>00' oder '-0<decimalSeparator>00' mit genau 2 Nachkommastellen sein. Leerzeichen oder <decimalSeparatorInvalid> sind nicht zulässig.";
    // Zero is written with its decimals, so even this sign message contains <decimalSeparator> and
    // needs it filled.
    case centMitPlus:
        return "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Betrag 0<decimalSeparator>00 sowie positive Beträge müssen ohne Vorzeichen eingetragen werden.";
    case centNullMitVorzeichen:
        return "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Betrag 0<decimalSeparator>00 sowie positive Beträge müssen ohne Vorzeichen eingegeben werden.";
    case stringMitZeilenumbruch: return "Das Feld '$<fieldName>$' darf keine Zeilenumbrüche enthalten.";
    // The characters that stand for yes and no are placeholders, so the caller has to supply both;
    // jaFalsch needs only <trueValue>.
    case jaNeinFalsch:
        return "'$<fieldName>$': Unzulässiges Zeichen: Es darf nur '<trueValue>' (für Ja) oder '<falseValue>' (für Nein) eingetragen werden.";
    case jaFalsch:
        return "'$<fieldName>$': Unzulässiges Zeichen: Es darf nur '<trueValue>' (für Ja) eingetragen werden.";
    // The expected format is a placeholder, so one text serves several date formats. The table
    // above has its two formats, MM.JJ and TT.MM.JJ, written out.
    case datumUngueltig:
        return "Das Datum im Feld '$<fieldName>$' ist nicht gültig. (Erforderliches Format: <dateFormat>).";
    case datumVor1900:
        return "Das Datum im Feld '$<fieldName>$' darf nicht vor dem Jahr 1900 liegen. (Erforderliches Format: <dateFormat>).";
    // '00' and a single '0' are separate errors with separate texts. This one is for '00' where a
    // real month is required, and the next is for '0' in the same place.
    case monatOffen:
        return "'$<fieldName>$': Es wurde '00' für den Monat spezifiziert, obwohl eine Monatsangabe erfolgen muss.";
    case monatEinstelligStattAngabe:
        return "'$<fieldName>$': Es wurde '0' für den Monat spezifiziert, obwohl eine Monatsangabe erfolgen muss.";
    case jahrOffen:
        return "'$<fieldName>$': Es wurde '0000' für das Jahr spezifiziert, obwohl eine Jahresangabe erfolgen muss.";
    // An open month leaves no room for a day: with '00' as month, a day of '15' is wrong and '00'
    // is the only one accepted.
    case tagTrotzOffenemMonat:
        return "'$<fieldName>$': Es wurde '00' für den Monat spezifiziert, daher muss '00' für den Tag spezifiziert werden.";
    case monatEinstellig: return "'$<fieldName>$': Es wurde '0' für den Monat spezifiziert. Dies ist nicht zulässig.";
    // The same rule one level up: a year of '0000' requires '00' for both the day and the month.
    case angabeTrotzOffenemJahr:
        return "'$<fieldName>$': Es wurde '0000' für das Jahr spezifiziert, daher muss '00' für den Tag und '00' für den Monat spezifiziert werden.";
    // The texts from here to monatEinstelligStattOffen all concern a single '0' and differ in what
    // they ask for: either an exact value or '00', or nothing but '00'.
    case monatEinstelligStattAngabeOderOffen:
        return "'$<fieldName>$': Es wurde '0' für den Monat spezifiziert, obwohl eine genaue Monatsangabe oder die Angabe '00' erfolgen muss.";
    case tagEinstelligStattAngabeOderOffen:
        return "'$<fieldName>$': Es wurde '0' für den Tag spezifiziert, obwohl eine genaue Tagesangabe oder die Angabe '00' erfolgen muss.";
    case tagEinstelligStattOffen:
        return "'$<fieldName>$': Es wurde '0' für den Tag spezifiziert, obwohl die Angabe '00' erfolgen muss.";
    case monatEinstelligStattOffen:
        return "'$<fieldName>$': Es wurde '0' für den Monat spezifiziert, obwohl die Angabe '00' erfolgen muss.";
    case bereichUngueltig:
        return "Der Datumsbereich im Feld '$<fieldName>$' ist nicht gültig. (Erforderliches Format: <timeIntervalFormat>).";
    // Both dates may be valid on their own here; the error lies in their order.
    case bereichEndeVorAnfang:
        return "Der Datumsbereich im Feld '$<fieldName>$' beschreibt kein gültiges Datumsintervall, da das Ende des Datumsbereiches vor dem Anfang des Datumsbereiches liegt. (Erforderliches Format: <timeIntervalFormat>).";
    case bereichVor1900:
        return "Datumsangaben für das Feld '$<fieldName>$' dürfen nicht vor dem Jahr 1900 liegen. (Erforderliches Format: <timeIntervalFormat>).";
    case vordrucknummerUngueltig:
        return "Das Feld '$<fieldName>$' befindet sich auf einem Vordruck mit ungültiger Nummer.";
    // Names no limit, so <fieldName> is the only placeholder to fill. The same holds for
    // zeileZuGross and usbZuGross.
    case vordrucknummerZuGross:
        return "Laufende Nummer für das Feld '$<fieldName>$' ist größer als die maximal erlaubte laufende Nummer.";
    case zeileUngueltig: return "Das Feld '$<fieldName>$' hat eine ungültige Zeilennummer.";
    case zeileZuGross:
        return "Zeilenangabe für das Feld '$<fieldName>$' ist größer als die maximal erlaubte Zeilenangabe.";
    case usbUngueltig: return "Das Feld '$<fieldName>$' hat einen ungültigen USB.";
    case usbZuGross: return "Der angegebene USB für das Feld '$<fieldName>$' ist größer als der maximal erlaubte USB.";
    // Covers both a missing and an invalid entry. usbNichtErlaubt is the opposite case, an entry
    // on a form that has none.
    case usbFehlt: return "Für das Feld '$<fieldName>$' wurde kein oder ein ungültiger USB angegeben.";
    case usbNichtErlaubt:
        return "Für das Feld '$<fieldName>$' wurde ein USB angegeben, obwohl es auf einem Vordruck ohne USB liegt.";
    case wertLeer: return "Der Wert des Feldes '$<fieldName>$' darf kein Leerstring sein.";
    // Unlike stringZuLang, this text does not say how many characters are allowed, so no
    // <maxLength> is needed.
    case wertZuLang: return "Der Wert des Feldes '$<fieldName>$' überschreitet die maximal erlaubte Anzahl an Zeichen.";
    case fuehrendesBlank: return "Der Wert des Feldes '$<fieldName>$' darf nicht mit einem Leerzeichen beginnen.";
    case nachfolgendesBlank: return "Der Wert des Feldes '$<fieldName>$' darf nicht mit einem Leerzeichen enden.";
    case feldUnbekannt:
        return "Das Feld '$<fieldName>$' wird im angegebenen Veranlagungszeitraum bzw. bei der angegebenen Veranlagungsart nicht unterstützt.";
    case zeichenUngueltig: return "Das Feld '$<fieldName>$' enthält ein oder mehrere ungültige Zeichen.";
    // Uses <fieldPathName> in place of <fieldName>. ersetzeFeldname does not fill it, so the
    // caller must pass it along with the two counts.
    case falscheAnzahlIndices:
        return "Für das Feld '<fieldPathName>' wurden <numberOfIndicesSpecified> Indices spezifiziert, aber <numberOfIndicesExpected> Indices erwartet.";
    // Concerns a context and not a field, so there is no <fieldName>; the group name and the index
    // come from the caller. Instance numbers start at 1, and 0 already gets this text.
    case kontextIndexZuKlein:
        return "Die Instanznummer für Kontext '<groupName>' wurde mit <groupIndexSpecified> spezifiziert, es sind aber nur Zahlen größer 0 erlaubt.";
    case kontextIndexZuGross:
        return "Die Instanznummer für Kontext '<groupName>' wurde mit <groupIndexSpecified> spezifiziert, es sind aber maximal <maxGroupIndex> erlaubt.";
    case pflichtfeldFehlt: return "'$<fieldName>$': Das Feld muss angegeben werden.";
    case wertNichtEindeutig: return "'$<fieldName>$': Die Werte des Feldes müssen eindeutig sein.";
    // Contains <fieldName> twice, once with ".Value" appended inside the dollar signs. A field
    // path P gives "$P.Value$" and "$P$".
    case nurIndexfeldAngegeben:
        return "Sie haben angegeben, dass Sie Angaben für '$<fieldName>.Value$' machen möchten, haben aber außer der Angabe im Feld '$<fieldName>$' keine weiteren Angaben getätigt.";
    // Names its field by "$Feld$", the form that ersetzeFeldPlatzhalter fills, and has no
    // <fieldName>.
    case enumerationswertUngueltig: return "Das Feld '$Feld$' enthält einen ungültigen Wert.";
    }
    // Reached only by a number cast to the enum that is none of its values, such as 87.
    throw std::runtime_error("Unbekannte fehlerId '" + alsZahl(id) + "'\n");
}

// One key has its own wording and is matched before the table is searched. For the other keys the
// base decides, including when it throws.
std::string PluvFehlerLookup::getFehlertext(std::string_view key, VerifierFehlerId id) const {
    if (key == errorKey::ungueltigeBundessteuernummer)
        return "Feld '$<fieldName>$': Die angegebene Bundessteuernummer ist ungültig.";
    // The qualified name calls the base version directly; an unqualified call would dispatch back
    // to this override and never end.
    return DefaultFehlerLookup::getFehlertext(key, id);
}

// Lists only the ids whose standard wording tells the user how to enter something. The
// replacements describe what the value may contain and keep the placeholders of the standard
// texts, so callers fill them in the same way for both lookups.
std::string PluvFehlerLookup::getFormalenFehlertext(FormalerFehlerId id) const {
    switch (id) {
    case zahlMitVorzeichen:
        return "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Werte dürfen keine Vorzeichen enthalten.";
    case zahlMitPlus:
    case zahlNullMitVorzeichen:
        return "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Wert 0 sowie positive Werte dürfen kein Vorzeichen enthalten.";
    case zahlIstNull: return "Der im Feld '$<fieldName>$' enthaltene Wert muss größer als 0 sein.";
    case zahlIstNullSigniert: return "Der im Feld '$<fieldName>$' enthaltene Wert muss ungleich 0 sein.";
    case zahlZuKlein:
    case euroZuKlein:
    case centZuKlein: return "Der im Feld '$<fieldName>$' enthaltene Wert muss größer oder gleich <minValue> sein.";
    case zahlZuGross:
    case euroZuGross:
    case centZuGross: return "Der im Feld '$<fieldName>$' enthaltene Wert muss kleiner oder gleich <maxValue> sein.";
    // The standard texts differ in their sentence about negative amounts. This wording leaves that
    // sentence out, so one text covers both ids. centFormat has no entry here and keeps the
    // standard wording.
    case euroFormat:
    case euroFormatSigniert:
        return "Feld '$<fieldName>$': Volle Geldbeträge dürfen keinen Punkt, Leerzeichen oder Komma enthalten.";
    case euroMitVorzeichen:
    case centMitVorzeichen:
        return "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Geldbeträge dürfen kein Vorzeichen enthalten.";
    case euroMitPlus:
    case euroNullMitVorzeichen:
        return "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Betrag 0 sowie positive Beträge dürfen kein Vorzeichen enthalten.";
    case centMitPlus:
    case centNullMitVorzeichen:
        return "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Betrag 0<decimalSeparator>00 sowie positive Beträge dürfen kein Vorzeichen enthalten.";
    case jaNeinFalsch:
        return "Der im Feld '$<fieldName>$' enthaltene Wert darf nur '<trueValue>' (für Ja) oder '<falseValue>' (für Nein) sein.";
    case jaFalsch: return "Der im Feld '$<fieldName>$' enthaltene Wert darf nur '<trueValue>' (für Ja) sein.";
    // An id that is newly added to the enum lands here unnoticed and gets the standard wording.
    // keinFehler and unknown numbers also take this path, to the empty text and the exception of
    // the base.
    default: return DefaultFehlerLookup::getFormalenFehlertext(id);
    }
}

// Cuts the field prefix off the standard text. It works on the unfilled template, so a colon in a
// field path cannot be mistaken for the one that ends the prefix.
std::string UtilFehlerLookup::getFehlertext(std::string_view key, VerifierFehlerId id) const {
    std::string text = DefaultFehlerLookup::getFehlertext(key, id);
    // The first colon is the one after the field name. Later ones stay: "Feld '$<fieldName>$':
    // Ungültiger BIC: Der formale ..." becomes "Ungültiger BIC: Der formale ...".
    const std::size_t doppelpunkt = text.find(':');
    // Both conditions are needed. The date texts contain a colon in "Format: MM.JJ" but start with
    // "Das Datum", and the text for testIDNummer starts with "Feld" but has no colon. These are
    // returned whole, as is the empty text for keinFehler.
    if (!text.starts_with("Feld") || doppelpunkt == std::string::npos)
        return text;
    // The blank after the colon remains at the front of the substring and is trimmed. If the colon
    // came last, substr would yield an empty string and not throw.
    return trimLeft(text.substr(doppelpunkt + 1), whitespace);
}

// Returns the text by value with its placeholders unfilled, and lets the exception for an
// unmatched pair through to the caller.
std::string lookupFehlertext(std::string_view key, VerifierFehlerId id, bool pluvTexte) {
    return lookup(pluvTexte).getFehlertext(key, id);
}

// meldeFormalenFehler passes the flag of its context here and fills the placeholders afterwards.
std::string lookupFormalenFehlertext(FormalerFehlerId id, bool pluvTexte) {
    return lookup(pluvTexte).getFormalenFehlertext(id);
}

} // namespace ombrelrules_45_0
