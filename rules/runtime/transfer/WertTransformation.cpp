/*
 * Converts a field value into the form that a target field expects. A table maps the type of the
 * source field to the kinds of conversion it allows and to the function that does the work; the
 * entry point finds the row, checks the kind and calls the function. These functions share one
 * bundle of references and look at the target's type themselves. Where they have no rule for a
 * pair of types, they hand the value on as it is.
 */
#include "rules/runtime/transfer/WertTransformation.h"

#include "rules/runtime/dates/Kalender.h"
#include "rules/runtime/formats/FormatKeys.h"
#include "rules/runtime/text/Strings.h"
#include "rules/runtime/transfer/Feldeigenschaften.h"
#include "rules/runtime/transfer/Zahltext.h"
#include "rules/runtime/verifiers/Typnamen.h"

#include <algorithm>

namespace ombrelrules_45_0 {
namespace {

using enum Konvertierungsart;

// The input of one conversion. It holds references only, so it must not outlive the call to
// transformiereWert that builds it.
struct Auftrag {
    const std::string& wert;
    const Konvertierung& konvertierung;
    const IMetaFeld& quelle;
    const IMetaFeld& ziel;

    bool ist(Konvertierungsart art) const { return konvertierung.art == art; }

    template <class... Typen>
    bool zielIst(Typen... typen) const {
        // True when the target's type equals at least one of those given.
        return ((getFeldtyp(ziel) == typen) || ...);
    }
    bool zielIstZahl() const { return zielIst(feldtyp::zahl, feldtyp::geldBetragMitCent, feldtyp::geldBetragOhneCent); }
};

// Numbers.

/// What any kind but NONE makes of the number. Rounding is to a whole number, however many places the target has.
RationalNumber rechne(const RationalNumber& zahl, Konvertierungsart art) {
    // The combined kinds round first and change the sign afterwards, so the rounding sees the
    // original number: 2.5 becomes 3 and then -3. NONE has no case and would throw, which is why
    // transformiereZahl deals with it beforehand.
    switch (art) {
    case RUNDEN: return zahl.runde(0, Rundungsmodus::kaufmaennisch);
    case AUFRUNDEN: return zahl.runde(0, Rundungsmodus::aufrunden);
    case ABRUNDEN: return zahl.runde(0, Rundungsmodus::abrunden);
    case RUNDEN_UND_VORZEICHEN_WECHSEL: return rechne(zahl, RUNDEN).negiert();
    case AUFRUNDEN_UND_VORZEICHEN_WECHSEL: return rechne(zahl, AUFRUNDEN).negiert();
    case ABRUNDEN_UND_VORZEICHEN_WECHSEL: return rechne(zahl, ABRUNDEN).negiert();
    case VORZEICHEN_WECHSEL: return zahl.negiert();
    default:
        throw std::runtime_error("Konvertierungsart '" + std::to_string(static_cast<std::uint32_t>(art)) +
                                 "' fuer Quellfelder vom Typ Zahl und GeldBetrag nicht erlaubt.");
    }
}

/// The decimal places of the value, as far as the target has room for them.
std::size_t uebertragbareStellen(const Auftrag& auftrag) {
    // For "12,345" the separator is at 2 and the length is 6, which gives 6 - 2 - 1 = 3 places. A
    // numeric target with a maximum of 2 reduces that to 2; a target of another type keeps all 3.
    const std::size_t position = auftrag.wert.find(getDezimalTrenner(auftrag.quelle));
    const std::size_t stellen = position == std::string::npos ? 0 : auftrag.wert.size() - position - 1;
    return auftrag.zielIstZahl() ? std::min(stellen, getStellen(auftrag.ziel, IMetaFeld::KEY_MaxNachkommastellen))
                                 : stellen;
}

// Works with a comma internally and puts in the target's separator at the end. The number is
// parsed even when its text is merely passed on, so that one that is too long fails for every
// kind.
std::string transformiereZahl(const Auftrag& auftrag) {
    const char quellTrenner = getDezimalTrenner(auftrag.quelle);
    const char trenner = getDezimalTrenner(auftrag.ziel);
    const std::size_t stellen = auftrag.zielIstZahl() ? getStellen(auftrag.ziel, IMetaFeld::KEY_Nachkommastellen) : 0;
    const RationalNumber zahl = leseZahl(auftrag.wert, quellTrenner);
    if (zahl.istUngueltig())
        throw std::runtime_error("Die Zahl '" + auftrag.wert + "' ist zu lang.");

    std::string text;
    if (auftrag.ist(NONE)) {
        // Without a conversion the digits stay as written, and only missing places are added:
        // "12,5" becomes "12,50" for a target with 2 places.
        text = fuelleNachkommastellen(replaceChar(auftrag.wert, quellTrenner, ','), stellen, ',');
    } else {
        // A target with fixed places gets exactly those. Otherwise the value's own places are
        // written and trailing zeros removed again: "2,5" rounds to 3, is written as "3,0" and
        // ends as "3", while a mere change of sign turns "12,50" into "-12,5".
        const std::size_t genauigkeit = stellen > 0 ? stellen : uebertragbareStellen(auftrag);
        text = kuerzeNachkommastellen(schreibeZahl(rechne(zahl, auftrag.konvertierung.art), genauigkeit), stellen);
    }
    // The sign of the result counts, not that of the source: with a change of sign, "5" becomes
    // zero and "-5" becomes "5". The zero is padded like any other number, for example to "0,00".
    if (auftrag.konvertierung.negativAlsNull && contains(text, '-'))
        return fuelleNachkommastellen("0", stellen, trenner);
    return replaceChar(text, ',', trenner);
}

// Dates, whose formats are written as "TT.MM.JJJJ".

std::string konvertiereDatum(std::string_view wert, std::string_view format, std::string_view zielformat,
                             bool folgejahr) {
    // Finds a part by the position of its letter in the source format and cuts the value at the
    // same place, so value and format must line up character by character. In "TT.MM.JJJJ" the J
    // is at 6, which reads "2023" from "24.12.2023".
    const auto lies = [&](std::string_view teil) {
        const std::size_t position = format.find(teil.front());
        if (position == std::string_view::npos)
            throw std::invalid_argument("Dem Datumsformat '" + std::string(format) + "' fehlt '" + std::string(teil) +
                                        "'.");
        return std::string(wert.substr(position, teil.size()));
    };
    // Only parts that the target format mentions are read, so the source format may lack the
    // others. "0000" stands for a year that is not needed and is not advanced below.
    std::string tag = contains(zielformat, 'T') ? lies("TT") : "";
    const std::string monat = contains(zielformat, 'M') ? lies("MM") : "";
    std::string jahr = contains(zielformat, 'J') ? lies("JJJJ") : "0000";

    if (folgejahr && jahr != "0000") {
        // The 29th of February has no counterpart in the following year, so 29.02.2024 becomes
        // 28.02.2025. The month is read afresh because the target format may not contain one,
        // which leaves `monat` empty.
        if (tag == "29" && schalttagImJahr(toInt(jahr)) && lies("MM") == "02")
            tag = "28";
        jahr = std::to_string(toInt(jahr) + 1);
    }
    const std::string ohneJahr = replaceAll(replaceAll(zielformat, "TT", tag), "MM", monat);
    // The long form is tried first, since "JJJJ" also contains "JJ". The short form takes the year
    // without its first two digits: "2023" gives "23".
    return contains(zielformat, "JJJJ") ? replaceAll(ohneJahr, "JJJJ", jahr)
                                        : replaceAll(ohneJahr, "JJ", jahr.substr(2));
}

std::string transformiereDatum(const Auftrag& auftrag) {
    const auto nach = [&](std::string_view zielformat) {
        return konvertiereDatum(auftrag.wert, getText(auftrag.quelle, IMetaFeld::KEY_Format), zielformat,
                                auftrag.ist(FOLGE_JAHR));
    };
    if (auftrag.zielIst(feldtyp::datum))
        return nach(getText(auftrag.ziel, IMetaFeld::KEY_Format));
    // These two types have their format fixed here, whereas a plain date field brings its own as a
    // property.
    if (auftrag.zielIst(typname::datumMMJJ))
        return nach("MM.JJ");
    if (auftrag.zielIst(typname::datumTTMMJJ))
        return nach("TT.MM.JJ");
    return auftrag.wert;
}

/// A date range or its format, cut around the middle character of the format, if that has one.
struct Haelften {
    // Both halves of the format must be equally long. "TT.MM.JJJJ-TT.MM.JJJJ" has 21 characters
    // and is cut into 10, 1 and 10; with an even length the middle is empty. The members are views
    // into the text and are built in the order of their declaration, each from the sizes of those
    // before it.
    Haelften(std::string_view text, std::string_view format)
        : anfang(text.substr(0, format.size() / 2)), mitte(text.substr(anfang.size(), format.size() % 2)),
          ende(text.substr(anfang.size() + mitte.size())) {}
    explicit Haelften(std::string_view format) : Haelften(format, format) {}

    std::string_view anfang;
    std::string_view mitte;
    std::string_view ende;
};

std::string transformiereDatumBereich(const Auftrag& auftrag) {
    if (!auftrag.zielIst(feldtyp::datumBereich))
        return auftrag.wert;
    const std::string& format = getText(auftrag.quelle, IMetaFeld::KEY_Format);
    const Haelften wert(auftrag.wert, format);
    const Haelften von(format);
    const Haelften nach(getText(auftrag.ziel, IMetaFeld::KEY_Format));
    // Each end is converted as a date of its own, and the character between them comes from the
    // target: "01.01.2023-31.12.2023" becomes "01.2023-12.2023" for "MM.JJJJ-MM.JJJJ".
    return konvertiereDatum(wert.anfang, von.anfang, nach.anfang, false).append(nach.mitte) +
           konvertiereDatum(wert.ende, von.ende, nach.ende, false);
}

// The other types.

std::string transformiereText(const Auftrag& auftrag) {
    return auftrag.ist(TRUNCATE) ? kuerzeAufMaxLaenge(auftrag.wert, auftrag.ziel) : auftrag.wert;
}

/// The target's word for what the value means in the source, if it is one of the `bedeutungen`.
std::string uebersetze(const Auftrag& auftrag, std::initializer_list<std::string_view> bedeutungen) {
    // If the source writes true as "1" and the target as "X", then "1" becomes "X". A value that
    // matches none of the source's words is returned unchanged.
    for (const std::string_view key : bedeutungen) {
        if (auftrag.wert == getText(auftrag.quelle, key))
            return getText(auftrag.ziel, key);
    }
    return auftrag.wert;
}

std::string transformiereJa(const Auftrag& auftrag) {
    return auftrag.zielIst(feldtyp::ja, feldtyp::jaNein) ? uebersetze(auftrag, {IMetaFeld::KEY_WertWahr})
                                                         : auftrag.wert;
}

std::string transformiereJaNein(const Auftrag& auftrag) {
    return auftrag.zielIst(feldtyp::jaNein) ? uebersetze(auftrag, {IMetaFeld::KEY_WertWahr, IMetaFeld::KEY_WertFalsch})
                                            : auftrag.wert;
}

std::string transformiereEnumeration(const Auftrag& auftrag) {
    if (!auftrag.ist(WERTE_ZUORDNUNG) || !auftrag.zielIst(feldtyp::string, feldtyp::enumeration))
        return auftrag.wert;
    // The source field holds a separate mapping for each target, looked up by the target's name. A
    // value without an entry in it is kept.
    const auto zuordnung = boost::any_cast<WertZuordnung>(
        auftrag.quelle.getWertParams(IMetaFeld::KEY_WertZuordnung, {getText(auftrag.ziel, IMetaFeld::KEY_Name)}));
    const auto eintrag = zuordnung.find(auftrag.wert);
    return eintrag == zuordnung.end() ? auftrag.wert : eintrag->second;
}

std::string unveraendert(const Auftrag& auftrag) {
    return auftrag.wert;
}

// One row of the table: source types that are handled alike, the kinds they allow, and the
// function for them.
struct WertTransformation {
    std::vector<std::string_view> quelltypen;
    std::vector<Konvertierungsart> erlaubteKonvertierungsarten;
    std::string (*transformiere)(const Auftrag&);
};

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. The first row that names the type wins. A kind added to the row for numbers also
// needs a case in `rechne`, or it throws there.
const WertTransformation& getWertTransformation(const std::string& quelltyp) {
    static const WertTransformation transformationen[] = {
        {{feldtyp::string, feldtyp::nichtAbgeschlosseneEnumeration}, {NONE, TRUNCATE}, transformiereText},
        {{feldtyp::zahl, feldtyp::geldBetragOhneCent, feldtyp::geldBetragMitCent},
         {NONE, RUNDEN, AUFRUNDEN, ABRUNDEN, VORZEICHEN_WECHSEL, RUNDEN_UND_VORZEICHEN_WECHSEL,
          AUFRUNDEN_UND_VORZEICHEN_WECHSEL, ABRUNDEN_UND_VORZEICHEN_WECHSEL},
         transformiereZahl},
        {{feldtyp::datum}, {NONE, FOLGE_JAHR}, transformiereDatum},
        {{feldtyp::datumBereich}, {NONE}, transformiereDatumBereich},
        {{feldtyp::ja}, {NONE}, transformiereJa},
        {{feldtyp::jaNein}, {NONE}, transformiereJaNein},
        {{feldtyp::enumeration}, {NONE, WERTE_ZUORDNUNG}, transformiereEnumeration},
        {{typname::eMail, typname::bic, typname::iban, typname::bundesfinanzamtsnummer, typname::laenderkuerzel,
          typname::steuernummer, typname::ustIdNr, typname::datumMMJJ, typname::datumTTMMJJ,
          typname::bundessteuernummer, typname::deutscheUStIdNr, typname::idNr},
         {NONE},
         unveraendert},
    };
    for (const WertTransformation& transformation : transformationen) {
        if (std::ranges::count(transformation.quelltypen, quelltyp) > 0)
            return transformation;
    }
    throw std::runtime_error("Der Feldtyp '" + quelltyp + "' wird nicht unterstuetzt.");
}

void pruefeKonvertierungsart(const WertTransformation& transformation, Konvertierungsart art, const std::string& feld) {
    if (std::ranges::count(transformation.erlaubteKonvertierungsarten, art) == 0)
        throw std::runtime_error("Die Konvertierungsart '" + std::string(konvertierungsartAlsText(art)) +
                                 "' wird fuer das Feld '" + feld + "' nicht unterstuetzt\n");
}

} // namespace

std::string transformiereWert(const std::string& wert, const Konvertierung& konvertierung, const IMetaFeld& quelle,
                              const IMetaFeld& ziel) {
    // The row is looked up before the constant is returned, so a source type without a
    // transformation fails even where its value would not be used. A constant skips the check of
    // the kind and is returned as it stands.
    const WertTransformation& transformation = getWertTransformation(getFeldtyp(quelle));
    if (konvertierung.art == KONSTANTE_ZUORDNUNG)
        return konvertierung.parameter;
    pruefeKonvertierungsart(transformation, konvertierung.art, getText(quelle, IMetaFeld::KEY_Name));
    return transformation.transformiere({wert, konvertierung, quelle, ziel});
}

} // namespace ombrelrules_45_0
