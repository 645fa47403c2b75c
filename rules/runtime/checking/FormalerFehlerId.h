#pragma once

#include <cstdint>

namespace ombrelrules_45_0 {

/// Names the text of a formal error.
enum class FormalerFehlerId : std::int32_t {
    keinFehler = 0,

    // Numbers. "Signiert" marks the wording for a field that takes a minus sign.
    zahlNichtGanzzahlig = 1,
    zahlFormat = 2,
    zahlFormatSigniert = 3,
    zahlNachkommabereich = 4,
    zahlKeineZahl = 5,
    zahlZuVieleZiffern = 6,
    zahlMitVorzeichen = 7,
    zahlMitPlus = 8,
    zahlMitDezimalTrenner = 9,
    zahlNullMitVorzeichen = 10,
    zahlVorkommastellen = 11,
    zahlVorkommastellenSigniert = 12,
    zahlStellen = 13,
    zahlStellenSigniert = 14,
    zahlIstNull = 15,
    zahlIstNullSigniert = 16,
    zahlFuehrendeNullen = 17,
    zahlZuKurz = 18,
    zahlZuLang = 19,
    zahlZuKlein = 20,
    zahlZuGross = 21,

    // Amounts without cents.
    euroFormat = 22,
    euroFormatSigniert = 23,
    euroMitVorzeichen = 24,
    euroMitPlus = 25,
    euroNullMitVorzeichen = 26,
    euroStellen = 27,
    euroStellenSigniert = 28,
    euroFuehrendeNullen = 29,
    euroZuKurz = 30,
    euroZuLang = 31,
    euroZuKlein = 32,
    euroZuGross = 33,

    // Amounts with cents.
    centFormat = 34,
    centFormatSigniert = 35,
    centMitVorzeichen = 36,
    centMitPlus = 37,
    centNullMitVorzeichen = 38,
    centVorkommastellen = 39,
    centVorkommastellenSigniert = 40,
    centFuehrendeNullen = 41,
    centZuKurz = 42,
    centZuLang = 43,
    centZuKlein = 44,
    centZuGross = 45,

    // Texts and check boxes.
    stringZuKurz = 46,
    stringZuLang = 47,
    stringMitZeilenumbruch = 48,
    jaNeinFalsch = 49,
    jaFalsch = 50,

    // Dates. A part is "offen" when it is written as all zeros, and "Einstellig" when as a single one.
    datumUngueltig = 51,
    datumVor1900 = 52,
    monatOffen = 53,
    monatEinstelligStattAngabe = 54,
    jahrOffen = 55,
    tagTrotzOffenemMonat = 56,
    monatEinstellig = 57,
    angabeTrotzOffenemJahr = 58,
    monatEinstelligStattAngabeOderOffen = 59,
    tagEinstelligStattAngabeOderOffen = 60,
    tagEinstelligStattOffen = 61,
    monatEinstelligStattOffen = 62,
    bereichUngueltig = 63,
    bereichEndeVorAnfang = 64,
    bereichVor1900 = 65,

    // The checks that every field instance passes before its format is asked.
    vordrucknummerUngueltig = 66,
    vordrucknummerZuGross = 67,
    zeileUngueltig = 68,
    zeileZuGross = 69,
    usbUngueltig = 70,
    usbZuGross = 71,
    usbFehlt = 72,
    usbNichtErlaubt = 73,
    wertLeer = 74,
    wertZuLang = 75,
    fuehrendesBlank = 76,
    nachfolgendesBlank = 77,
    feldUnbekannt = 78,
    zeichenUngueltig = 79,
    falscheAnzahlIndices = 80,
    kontextIndexZuKlein = 81,
    kontextIndexZuGross = 82,
    pflichtfeldFehlt = 83,
    wertNichtEindeutig = 84,
    nurIndexfeldAngegeben = 85,

    enumerationswertUngueltig = 86,
};

} // namespace ombrelrules_45_0
