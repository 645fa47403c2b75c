/*
 * Checks the "WertTransformation" query, which rewrites a source field's value for a target field
 * under a named conversion. datenart builds a data kind with one field per format, and each Fall
 * is one table row: source, value, conversion, target and expectation. auftrag turns a row into
 * query parameters and pruefe asks the source field and compares. The last test covers refusals,
 * also through a direct call of transformiereWert.
 */
#include "rules/runtime/transfer/WertTransformation.h"
#include "tests/rules/runtime/transfer/Notation.h"

namespace ombrelrules_45_0::test {
namespace {

using namespace testing;

// The separator belongs to the data kind. Since both variants have the same field names, a test
// can read from one and write to the other.
std::unique_ptr<MetaDatenartVZApp> datenart(char dezimaltrenner) {
    Entwurf entwurf{.datenart = {.dezimaltrenner = dezimaltrenner}, .container = {{"/F", 1}}};
    // The pair sets how decimals are written: bisZwei keeps up to two and pads none (12.5, 13),
    // ganz writes none, so -12.50 becomes -13, and betrag pads to two (13.00).
    const auto zahl = [](std::int32_t stellen, std::int32_t maxStellen) {
        return ZahlFormatDaten{
            .vorzeichen = true, .nullErlaubt = true, .nachkommastellen = stellen, .maxNachkommastellen = maxStellen};
    };
    const std::pair<std::string, FormatDaten> felder[] = {
        {"betrag", format::betrag},
        {"ganz", zahl(0, unbegrenzt)},
        {"bisZwei", zahl(0, 2)},
        {"text", format::text},
        {"kurz", StringFormatDaten{.maxLaenge = 3, .metaMaxLaenge = 3}},
        {"iso", format::datum},
        {"datum", DatumFormatDaten{.format = "dd.MM.yyyy", .teilBekanntArt = TeilBekanntArt{3}}},
        {"jahr", DatumFormatDaten{.format = "yyyy"}},
        {"mmjj", VordefiniertFormatDaten{5, 5, "DATUM_MMJJ"}},
        {"ttmmjj", VordefiniertFormatDaten{8, 8, "DATUM_TTMMJJ"}},
        {"zeitraum", format::zeitraum},
        {"isoZeitraum", DatumBereichFormatDaten{.format = "yyyy-MM-dd", .trenner = "/"}},
        {"ja", format::ja},
        {"jaNein", format::jaNein},
        {"jn", JaNeinFormatDaten{"J", "N"}},
        {"art", format::art},
    };
    // Fields have to be in the draft before mitDatentransfer builds from it.
    for (const auto& [name, format] : felder)
        entwurf.addFeld("/F/" + name, format);
    auto meta = mitDatentransfer(entwurf);
    // The key joins the source path and the target name with ";", so the translation of A to Acker
    // belongs to the pair art and text.
    meta->setWertZuordnungen({{"/F/art;text", {{"A", "Acker"}}}});
    return meta;
}

struct Fall {
    // erwartet is the whole result in pruefe, but only a part of the error message in the test for
    // refusals.
    std::string quelle, wert, art, ziel, erwartet;
    bool negativAlsNull = false;
};

class WertTransformation : public Test {
protected:
    // The target is looked up in nach, which may be another data kind than the source's. "X" goes
    // along with each request, though only KONSTANTE_ZUORDNUNG shows it in a result.
    static MetaParameter auftrag(const Fall& fall, const MetaDatenartVZApp& nach) {
        const IMetaFeld* const ziel = nach.getMetaFeld(fall.ziel);
        return {fall.wert, ziel, fall.art, "X"s, fall.negativAlsNull};
    }

    void pruefe(const MetaDatenartVZApp& nach, const std::vector<Fall>& faelle) const {
        for (const Fall& fall : faelle) {
            // All rows share one expectation, so the trace is what tells a failing row from the
            // others.
            SCOPED_TRACE(fall.wert + ' ' + fall.art + ' ' + fall.ziel);
            EXPECT_EQ(ask<std::string>(*punkt->getMetaFeld(fall.quelle), "WertTransformation", auftrag(fall, nach)),
                      fall.erwartet);
        }
    }

    const std::unique_ptr<MetaDatenartVZApp> punkt = datenart('.');
};

// ABRUNDEN goes down (-2.5 to -3), AUFRUNDEN goes up (-2.5 to -2) and RUNDEN takes halves away
// from zero (-2.5 to -3). Rounding comes before the change of sign: 2.5 goes down to 2 and becomes
// -2, whereas negating first would give -3.
TEST_F(WertTransformation, RoundsToAWholeNumberAndThenWritesTheTargetsPlaces) {
    // The final true turns negative results into zero, judged after the change of sign: 5 becomes
    // -5 and then 0.00. A value rounded to zero loses its minus, so -0.4 gives "0".
    pruefe(*punkt, {
                       {"bisZwei", "-2.5", "ABRUNDEN", "ganz", "-3"},
                       {"bisZwei", "-2.5", "AUFRUNDEN", "ganz", "-2"},
                       {"bisZwei", "-2.5", "RUNDEN", "ganz", "-3"},
                       {"bisZwei", "12.5", "RUNDEN", "betrag", "13.00"},
                       {"bisZwei", "12.5", "RUNDEN", "bisZwei", "13"},
                       {"bisZwei", "-0.4", "RUNDEN", "text", "0"},
                       {"bisZwei", "2.5", "ABRUNDEN_UND_VORZEICHEN_WECHSEL", "ganz", "-2"},
                       {"bisZwei", "2.1", "AUFRUNDEN_UND_VORZEICHEN_WECHSEL", "ganz", "-3"},
                       {"bisZwei", "2.4", "RUNDEN_UND_VORZEICHEN_WECHSEL", "ganz", "-2"},
                       {"betrag", "12.50", "VORZEICHEN_WECHSEL", "bisZwei", "-12.5"},
                       {"betrag", "12.50", "VORZEICHEN_WECHSEL", "text", "-12.5"},
                       {"betrag", "12.50", "VORZEICHEN_WECHSEL", "ganz", "-13"},
                       {"ganz", "5", "VORZEICHEN_WECHSEL", "betrag", "0.00", true},
                       {"ganz", "-5", "NONE", "ganz", "0", true},
                       {"ganz", "12", "NONE", "ganz", "12"},
                       {"ganz", "12", "", "betrag", "12.00"},
                   });
}

// Sources are read with a point and results written with the target's comma, including the zero
// that replaces a negative value.
TEST_F(WertTransformation, WritesTheTargetsSeparator) {
    pruefe(*datenart(','), {
                               {"ganz", "12", "NONE", "betrag", "12,00"},
                               {"bisZwei", "1.5", "NONE", "betrag", "1,50"},
                               {"bisZwei", "1.5", "RUNDEN", "betrag", "2,00"},
                               {"ganz", "-1", "NONE", "betrag", "0,00", true},
                           });
}

// A leap day moves to 28 February in the next year, and the unknown date 00.00.0000 stays as it
// is. With a text target FOLGE_JAHR leaves the date unchanged.
TEST_F(WertTransformation, RewritesDates) {
    pruefe(*punkt, {
                       {"datum", "29.02.2024", "FOLGE_JAHR", "datum", "28.02.2025"},
                       {"datum", "29.03.2024", "FOLGE_JAHR", "iso", "2025-03-29"},
                       {"datum", "00.00.0000", "FOLGE_JAHR", "datum", "00.00.0000"},
                       {"jahr", "2024", "FOLGE_JAHR", "jahr", "2025"},
                       {"iso", "2024-02-29", "NONE", "datum", "29.02.2024"},
                       {"datum", "15.03.2024", "NONE", "mmjj", "03.24"},
                       {"datum", "15.03.2024", "NONE", "ttmmjj", "15.03.24"},
                       {"datum", "15.03.2024", "FOLGE_JAHR", "text", "15.03.2024"},
                       {"zeitraum", "01.02.2023-31.01.2024", "NONE", "isoZeitraum", "2023-02-01/2024-01-31"},
                   });
}

// TRUNCATE counts characters, not bytes: "Grö" is three characters but four bytes in UTF-8. Yes
// and no values are translated by meaning, so "1" becomes "true" and "false" becomes "N". A value
// without a mapping, such as Bcd, passes through, and without WERTE_ZUORDNUNG even A stays A.
TEST_F(WertTransformation, CutsTranslatesAndReplacesTexts) {
    pruefe(*punkt, {
                       {"text", "Größe", "TRUNCATE", "kurz", "Grö"},
                       {"ja", "1", "NONE", "jaNein", "true"},
                       {"jaNein", "false", "NONE", "jn", "N"},
                       {"jaNein", "true", "NONE", "text", "true"},
                       {"art", "A", "WERTE_ZUORDNUNG", "text", "Acker"},
                       {"art", "Bcd", "WERTE_ZUORDNUNG", "text", "Bcd"},
                       {"art", "A", "NONE", "text", "A"},
                       {"mmjj", "03.24", "NONE", "text", "03.24"},
                       {"ganz", "1", "KONSTANTE_ZUORDNUNG", "text", "X"},
                   });
}

TEST_F(WertTransformation, RefusesWhatCannotBeDone) {
    // A year alone lacks the day and month a date needs. The 20-digit number exceeds 64 bits; the
    // 18-digit one fits, but not once scaled by 100 for two decimals. 12.345 has more decimals
    // than betrag takes and is refused under NONE, not rounded.
    const Fall faelle[] = {
        {"ganz", "1", "TRUNCATE", "text", "kann nicht"},
        {"zeitraum", "01.02.2023-31.01.2024", "FOLGE_JAHR", "zeitraum", "kann nicht"},
        {"jahr", "2024", "NONE", "datum", "kann nicht"},
        {"ganz", "12345678901234567890", "RUNDEN", "text", "kann nicht"},
        {"ganz", "123456789012345678", "RUNDEN", "betrag", "kann nicht"},
        {"bisZwei", "12.345", "NONE", "betrag", "'12.345' ist fuer das Zielfeld"},
    };
    for (const Fall& fall : faelle)
        EXPECT_THAT(errorOf(*punkt->getMetaFeld(fall.quelle), "WertTransformation", auftrag(fall, *punkt)),
                    HasSubstr(fall.erwartet))
            << fall.wert;

    // Called directly, the function names the conversion and the field itself. The message is
    // compared as a whole, so the line break at its end counts.
    const MetaFeld& ganz = *punkt->getMetaFeld("ganz");
    EXPECT_THAT([&] { transformiereWert("1", {Konvertierungsart::TRUNCATE}, ganz, ganz); },
                ThrowsMessage<std::runtime_error>(
                    "Die Konvertierungsart 'TRUNCATE' wird fuer das Feld 'ganz' nicht unterstuetzt\n"));
}

} // namespace
} // namespace ombrelrules_45_0::test
