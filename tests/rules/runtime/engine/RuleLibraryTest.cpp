/*
 * Runs the functions that rules call on the controller against small sets of made-up data.
 * Typically a test fills columns of a Lauf, starts a full validation and asserts inside the
 * callback that stands in for the rules, so the controller under test has already loaded the data.
 * Functions that need no data are called statically. Truth values are compared as WAHR,
 * UNSICHER_WAHR or FALSCH, and numbers and dates through show(), whose suffixes tell how far a
 * result may still change. A recurring theme is that an empty row weakens a result, while an
 * unreadable value makes it invalid or FALSCH.
 */
#include "rules/runtime/data/RepetitionNotUniqueErrorCache.h"
#include "rules/runtime/dates/Kalender.h"
#include "rules/runtime/formats/ITableCache.h"
#include "rules/runtime/text/Pattern.h"
#include "tests/rules/runtime/engine/Lauf.h"
#include "tests/rules/runtime/support/TestDefdaten.h"

#include <zlib.h>

namespace ombrelrules_45_0::test {
namespace {

using testing::ElementsAre;
using enum Pruefergebnis;
using Column = std::vector<std::string>;
using Library = RuntimeController;

// An exact number without a flag, so show() prints it without "+" or "-".
ORXRationalNumber number(int value) {
    return ORXRationalNumber(RationalNumber(value));
}

// The leading index stays 1 and only the row varies. The name may be a full path or a short name
// such as "tag".
RtInternalIdentifier inRow(const std::string& name, std::int32_t row = 1) {
    return {name, {1, row}, noUsb};
}

/// The balance sheet with tables of dates, periods and unsigned numbers.
const MetaDatenartVZApp& tabellen() {
    // Built on the first call and kept until the program ends. That matters because a Lauf stores
    // only a reference to the meta data inside it.
    static const auto datenart = [] {
        Entwurf entwurf = bilanzEntwurf();
        // Zeros for unknown parts still read as a date in this format: the tests below get
        // 2021-01-01 from "00.00.2021".
        entwurf.addFeld("/Kontext/gcd/tag", DatumFormatDaten{"dd.MM.yyyy", false, TeilBekanntArt::JahrOptional}, 9);
        entwurf.addFeld("/Kontext/gcd/stueck", format::anzahl, 9);
        // The overlap test fills three rows of this field, reads an empty fourth one and refers to
        // rows up to 9.
        entwurf.getFeld(feld::zeitraum).maxZeile = 9;
        return entwurf.build();
    }();
    return *datenart;
}

// What an empty field may still become depends on its format. An empty aktiva reads as 0 that may
// go both ways, but the unsigned stueck can only grow and gives "0+". An empty date is "none?",
// which differs from the unreadable "x", which is "invalid".
TEST(RuleLibrary, AnEmptyFieldReadsAsUncertain) {
    Lauf(tabellen()).column("tag", {"00.00.2021", "", "x"}).checkAll([](Library& c) {
        EXPECT_TRUE(c.getStringWert(inRow(feld::name)).istUnsicher());
        EXPECT_EQ(show(c.getZahlWert(inRow(feld::aktiva))), "0+-");
        EXPECT_EQ(show(c.getZahlWert(inRow("stueck"))), "0+");
        EXPECT_EQ(show(c.getDatumWert(inRow("tag", 1))), "2021-01-01");
        EXPECT_EQ(show(c.getDatumWert(inRow("tag", 2))), "none?");
        EXPECT_EQ(show(c.getDatumWert(inRow("tag", 3))), "invalid");
        // Reading a single value needs a reference to one row. This one spans rows 1 to 9999, and
        // the call throws instead of picking one of them.
        EXPECT_THROW(c.getStringWert(firstRow, rows("tag")), std::invalid_argument);
    });
}

TEST(RuleLibrary, CutsTextsByCharacters) {
    Lauf().column(feld::gesellschafterId, {"Müller", "12a4"}).checkAll([](Library& c) {
        // The start is included and the end is not, and both count characters: M is 0, ü is 1, l
        // is 2. Counted in UTF-8 bytes, the two bytes of ü would shift the cut.
        EXPECT_EQ(c.getTeilString(inRow(feld::gesellschafterId), 1, 3).getWert(), "ül");
        EXPECT_EQ(c.getTeilString(inRow(feld::gesellschafterId), 0, 6).getWert(), "Müller");
        // The text has six characters. An end past them gives an empty text, not the part that
        // exists.
        EXPECT_EQ(c.getTeilString(inRow(feld::gesellschafterId), 0, 7).getWert(), "");
        EXPECT_EQ(show(c.getLaenge(firstRow, reference(feld::gesellschafterId))), "6");
        EXPECT_EQ(show(c.getTeilZahl(inRow(feld::gesellschafterId, 2), 0, 2)), "12");
        // The cut "12a" is no number and gives a certain 0, whereas the empty row 3 below gives a
        // 0 that may still grow.
        EXPECT_EQ(show(c.getTeilZahl(inRow(feld::gesellschafterId, 2), 0, 3)), "0");
        EXPECT_EQ(show(c.getTeilZahl(inRow(feld::gesellschafterId, 3), 0, 3)), "0+");
    });
}

// A text of blanks is neither filled nor empty here. For {"A", " "} exactly one value is filled
// for certain, yet "one empty" and "partly filled" are both F; with "" in place of the blank they
// are uncertain.
TEST(RuleLibrary, TestsPresence) {
    // All filled, all empty, one filled, one empty, several filled, not exactly one, partly filled.
    const std::pair<Column, const char*> cases[] = {
        {{"", ""}, "F?F?F?F"},   {{"A", ""}, "FFW?FF?"}, {{"A", "B"}, "WFWFWWF"},
        {{"A", " "}, "FFWFFFF"}, {{" ", ""}, "FFF?FFF"},
    };
    // These stand in the order of the letters in the expected strings, so a new entry needs a
    // letter at the same position in each case.
    const auto tests = {&Library::sindAlleWerthaltig,     &Library::sindAlleLeer,
                        &Library::istEinerWerthaltig,     &Library::istEinerLeer,
                        &Library::sindMehrereWerthaltig,  &Library::istNichtGenauEinerWerthaltig,
                        &Library::sindTeilweiseWerthaltig};
    // The same two rows, once as one reference with a range and once as two references with one
    // row each. Both forms must give the same results.
    const FeldReferenzen asRange{rows(feld::gesellschafterId, 2)};
    const FeldReferenzen oneByOne{reference(feld::gesellschafterId), reference(feld::gesellschafterId, "@-2@1@2")};
    for (const auto& [values, expected] : cases) {
        Lauf().column(feld::gesellschafterId, values).checkAll([&](Library& c) {
            for (const FeldReferenzen& felder : {asRange, oneByOne}) {
                std::string results;
                // The numeric value of the result picks the letter, which works only while WAHR,
                // UNSICHER_WAHR and FALSCH are 0, 1 and 2.
                for (const auto test : tests)
                    results += "W?F"[static_cast<int>((c.*test)(firstRow, felder))];
                EXPECT_EQ(results, expected) << testing::PrintToString(values);
                // This answer has no uncertain state: it holds for {"", ""}, where sindAlleLeer is
                // only "?". In the cases above a filled value comes with "A" in the first row, so
                // looking at values[0] is enough.
                EXPECT_EQ(c.keinerWerthaltig(firstRow, felder), values[0] != "A");
            }
        });
    }
}

// Both rows are filled and the filter accepts them, so without it the results would be certain.
// With it, WAHR drops to UNSICHER_WAHR, and sum and count may go both ways, because the choice of
// rows itself may change.
TEST(RuleLibrary, WhatAFilterChoseIsNeverCertain) {
    Lauf().column(feld::einlage, {"1.00", "1.00"}).checkAll([](Library& c) {
        const FeldReferenzen felder{filtered(rows(feld::einlage, 2))};
        for (const auto test : {&Library::sindAlleWerthaltig, &Library::istEinerWerthaltig,
                                &Library::sindMehrereWerthaltig, &Library::kommtEinWertMehrfachVor})
            EXPECT_EQ((c.*test)(firstRow, felder), UNSICHER_WAHR);
        EXPECT_EQ(show(c.summe(firstRow, felder)), "2+-");
        EXPECT_EQ(show(c.anzahl(firstRow, felder)), "2+-");
    });
}

// The two questions are not opposites. Case matters, so "keine" is outside, but an empty field and
// "Keine " with its trailing blank get FALSCH from both. The empty field is not even inside the
// set that lists "".
TEST(RuleLibrary, AFieldWithoutValueIsNeitherInASetNorOutside) {
    const std::tuple<const char*, Pruefergebnis, Pruefergebnis> cases[] = {
        {"Keine", WAHR, FALSCH}, {"keine", FALSCH, WAHR}, {"", FALSCH, FALSCH}, {"Keine ", FALSCH, FALSCH}};
    for (const auto& [value, inside, outside] : cases) {
        Lauf().column(feld::name, {value}).checkAll([&](Library& c) {
            EXPECT_EQ(c.istInMenge(firstRow, reference(feld::name), "Sonstige", "Keine", ""), inside) << value;
            EXPECT_EQ(c.istNichtInMenge(firstRow, reference(feld::name), "Sonstige", "Keine"), outside) << value;
        });
    }
}

// The field holds "2.00" and still equals the number 2, and "0" finds "0.00" further down, so the
// spelling of a number does not matter.
TEST(RuleLibrary, SetsOfNumbersCompareByValue) {
    Lauf().column(feld::einlage, {"2.00", "", "0.00"}).checkAll([](Library& c) {
        const RtIdentifierTemplate two = reference(feld::einlage);
        EXPECT_EQ(c.istInMenge(firstRow, two, std::set{number(1), number(2)}), WAHR);
        EXPECT_EQ(c.istNichtInMenge(firstRow, two, std::set{number(1), number(2)}), FALSCH);
        // The empty number in the set could turn out to be 2, so "not in the set" is no longer
        // certain.
        EXPECT_EQ(c.istNichtInMenge(firstRow, two, std::set{number(1), ORXRationalNumber::leereZahl()}), UNSICHER_WAHR);

        EXPECT_EQ(c.istEinerInMenge(firstRow, {rows(feld::einlage)}, {"0"}), WAHR);
        // Only the filled values 2.00 and 0.00 count here, and both are in the set. The empty rows
        // do not count as values outside it.
        EXPECT_EQ(c.istEinerNichtInMenge(firstRow, {rows(feld::einlage)}, {"0", "2"}), FALSCH);
        EXPECT_EQ(c.istKeinerInMenge(firstRow, {rows(feld::einlage)}, {"2"}), FALSCH);
        // No filled row holds 3, but an empty one might still get it. The next line asks about the
        // single filled row 1, and there the same answer is certain.
        EXPECT_EQ(c.istKeinerInMenge(firstRow, {rows(feld::einlage)}, {"3"}), UNSICHER_WAHR);
        EXPECT_EQ(c.istKeinerInMenge(firstRow, {two}, {"3"}), WAHR);
    });
}

// The values asked about are 1.00 and 2.00. Against {1.00, 5.00} the first is among the others and
// the second is not, so both questions hold. Empty others leave the negative answers uncertain. An
// unreadable "x" turns them to FALSCH, while the match found for 1.00 still stands.
TEST(RuleLibrary, TestsAgainstTheValuesOfOtherFields) {
    // Is one among them, is one not among them, is none among them.
    const std::pair<Column, std::array<Pruefergebnis, 3>> cases[] = {
        {{"1.00", "5.00"}, {WAHR, WAHR, FALSCH}}, {{"2.00", "1.00"}, {WAHR, FALSCH, FALSCH}},
        {{"4.00", "5.00"}, {FALSCH, WAHR, WAHR}}, {{"", ""}, {FALSCH, UNSICHER_WAHR, UNSICHER_WAHR}},
        {{"1.00", "x"}, {WAHR, FALSCH, FALSCH}},
    };
    for (const auto& [others, expected] : cases) {
        Lauf().column(feld::einlage, {"1.00", "2.00"}).column(feld::entnahme, others).checkAll([&](Library& c) {
            const FeldReferenzen a{rows(feld::einlage, 2)}, b{rows(feld::entnahme, 2)};
            EXPECT_EQ((std::array{c.istEinerInWertenVon(firstRow, a, b), c.istEinerNichtInWertenVon(firstRow, a, b),
                                  c.istKeinerInWertenVon(firstRow, a, b)}),
                      expected)
                << testing::PrintToString(others);
        });
    }
}

TEST(RuleLibrary, AsksTheVerifierOfAPredefinedType) {
    // Declared before the Lauf, whose mode keeps only a pointer to it, so it outlives the run.
    const TestDefdaten defdaten;
    Lauf lauf;
    lauf.modus.defdatenSteuernummer = &defdaten;
    lauf.column(feld::gesellschafterId, {"9181", "9182"}).checkAll([](Library& c) {
        std::vector<Pruefergebnis> results;
        // Row 3 was not filled. It shows that an empty field counts neither as a known value nor
        // as an unknown one.
        for (const std::int32_t row : {1, 2, 3}) {
            for (const auto test : {&Library::istVordefinierterWert, &Library::istKeinVordefinierterWert})
                results.push_back((c.*test)(IterationState({noUsb, 1, row}), reference(feld::gesellschafterId),
                                            "Bundesfinanzamtsnummer"));
        }
        // The results come in pairs, one per row, with the positive question first: 9181 is
        // accepted, 9182 is not, and the empty row fails both.
        EXPECT_THAT(results, ElementsAre(WAHR, FALSCH, FALSCH, WAHR, FALSCH, FALSCH));
    });
}

// The test builds a table of its own with two towns. The field may hold a town, and the value for
// "Land" that is passed along narrows which towns are allowed.
TEST(RuleLibrary, NarrowsAnEnumerationByOtherValues) {
    constexpr std::string_view csv = "Ort;Land\nKiel;SH\nUlm;BW\n";
    std::array<unsigned char, 64> packed;
    uLongf size = packed.size();
    // For zlib, size goes in as the room in the buffer and comes back as the length of the
    // compressed bytes. The descriptor below needs that length as well as the length of the plain
    // text.
    ASSERT_EQ(compress(packed.data(), &size, reinterpret_cast<const Bytef*>(csv.data()), csv.size()), Z_OK);
    const ITableCache tables(std::array{TableDescriptor{"Orte", csv.size(), {packed.data(), size}}});
    constexpr std::string_view byLand[] = {"Land"};
    Entwurf entwurf = bilanzEntwurf();
    entwurf.getFeld(feld::name).format = TabellenEnumerationFormatDaten{"", "Orte", "Ort", byLand};
    // The meta data gets the address of the table cache, so the cache is declared first and
    // destroyed last.
    MetaDatenartVZApp datenart(entwurf.datenart, entwurf.felder, {}, entwurf.container, &tables);
    datenart.getMetaDataValidierung().setErlaubteZeichen({{u'A', u'z'}});

    Lauf(datenart).column(feld::name, {"Ulm"}).checkAll([](Library& c) {
        const FeldReferenzen ort{reference(feld::name)};
        // Ulm lies in BW, so with SH it falls outside the allowed values.
        EXPECT_EQ(c.istNichtImWertebereich(firstRow, ort, {ORXString("SH")}), WAHR);
        EXPECT_EQ(c.istNichtImWertebereich(firstRow, ort, {ORXString("BW")}), FALSCH);
        // An empty narrowing value does not rule the town out.
        EXPECT_EQ(c.istNichtImWertebereich(firstRow, ort, {ORXString::leererString()}), FALSCH);
    });
}

// These functions are static and need no validation run.
TEST(RuleLibrary, ComparisonsRespectTheFlags) {
    using enum Vergleichsoperator;
    const ORXString text("123");
    EXPECT_EQ(Library::vergleicheStringMitText(ungleich, text, "4"), WAHR);
    // An empty text equals nothing and differs from nothing, so even "unequal" is FALSCH. The same
    // holds for passtNicht below.
    EXPECT_EQ(Library::vergleicheStringMitText(ungleich, ORXString::leererString(), "4"), FALSCH);
    // The texts agree, but the flag set on the second one is enough to make the comparison fail.
    EXPECT_EQ(Library::vergleicheStrings(gleich, text, ORXString("123", true)), FALSCH);
    EXPECT_EQ(Library::vergleicheMuster(gleich, text, Pattern("\\d+")), WAHR);
    // A pattern has to cover the whole text. A single digit does not cover "123", so it does not
    // match.
    EXPECT_EQ(Library::vergleicheMuster(passtNicht, text, Pattern("\\d")), WAHR);
    EXPECT_EQ(Library::vergleicheMuster(passtNicht, ORXString::leererString(), Pattern("\\d")), FALSCH);

    const ORXDate day(datumAusTagMonatJahr(1, 2, 2021));
    // An uncertain date weakens a match to UNSICHER_WAHR, whereas the flag set in the next line
    // makes it FALSCH although the day is the same.
    EXPECT_EQ(Library::vergleicheDaten(gleich, day, day.alsUnsicher()), UNSICHER_WAHR);
    EXPECT_EQ(Library::vergleicheDaten(gleich, day, ORXDate(day.getDatum(), false, true)), FALSCH);
}

TEST(RuleLibrary, SumsTheRowsOfATableExactly) {
    // 10.00 + 0.05 - 5.00 is 5.05, which is exactly 101/20; a binary floating-point sum could miss
    // it. The rows between are empty, hence "+-". A single unreadable row makes the whole sum
    // invalid.
    for (const auto& [row4, expected] : {std::pair{"0.05", "101/20+-"}, std::pair{"x", "invalid"}}) {
        Lauf lauf;
        lauf.set(feld::einlage, {1, 1}, "10.00").set(feld::einlage, {1, 4}, row4).set(feld::einlage, {1, 70}, "-5.00");
        // The expectation inside the callback counts only if the rules run, so this also checks
        // that they do, even with "x" in the data.
        EXPECT_TRUE(
            lauf.checkAll([&](Library& c) { EXPECT_EQ(show(c.summe(firstRow, {rows(feld::einlage)})), expected); }));
    }
    // Rows far apart, up to the last one in the range, are still found. Missing amounts may have
    // either sign, so the sum is open both ways, while the count can only grow.
    Lauf().set(feld::einlage, {1, 500}, "1.00").set(feld::einlage, {1, 9999}, "2.00").checkAll([](Library& c) {
        EXPECT_EQ(show(c.summe(firstRow, {rows(feld::einlage)})), "3+-");
        EXPECT_EQ(show(c.anzahl(firstRow, {rows(feld::einlage)})), "2+");
    });
}

// The field is unsigned, so a missing value can only raise a sum. For {3, "", 5} the sum is "8+",
// the minimum "3-" and the maximum "5+". The first value is certain because row 1 is filled, and
// the last filled row is certain because row 3 ends the range. With {"", 3, ""} neither holds. A 0
// counts as a value: {3, 0, 3} has three values, two of them different.
TEST(RuleLibrary, MissingRowsMakeAnAggregateUncertainInOneDirection) {
    // Sum, minimum, maximum, first value, count, different values, count of threes, last filled row.
    const std::pair<Column, const char*> cases[] = {
        {{"3", "0", "3"}, "6 0 3 3 3 2 2 3"},
        {{"3", "", "5"}, "8+ 3- 5+ 3 2+ 2+ 1+ 3"},
        {{"", "3", ""}, "3+ 3- 3+ 3- 1+ 1+ 1+ 2+"},
        {{"", "", ""}, "0+- 0+- 0+- 0+- 0+ 0+ 0+ 0+"},
        {{"3", "x", "5"}, "invalid invalid invalid invalid invalid invalid invalid invalid"},
    };
    for (const auto& [values, expected] : cases) {
        Lauf(tabellen()).column("stueck", values).checkAll([&](Library& c) {
            const FeldReferenzen f{rows("stueck", 3)};
            std::string results;
            // The calls follow the order of the words in the expected strings.
            for (const auto& result : {c.summe(firstRow, f), c.minWert(firstRow, f), c.maxWert(firstRow, f),
                                       c.ersterWert<ORXRationalNumber>(firstRow, f), c.anzahl(firstRow, f),
                                       c.anzahlVerschiedenerWerte<ORXRationalNumber>(firstRow, f),
                                       c.anzahlGleich(number(3), firstRow, f), c.hoechsterBelegterIndex(firstRow, f)})
                results += (results.empty() ? "" : " ") + show(result);
            EXPECT_EQ(results, expected);
        });
    }
}

TEST(RuleLibrary, AggregatesDatesTextsAndLists) {
    Lauf(tabellen()).column("tag", {"", "05.01.2021", "04.01.2021"}).checkAll([](Library& c) {
        // Rows 2 and 3 leave out the empty row 1, so the results are certain. Over the whole range
        // the same maximum gets a "?".
        const FeldReferenzen filled{reference("tag", "@-2@1@2-3")};
        EXPECT_EQ(show(c.minWert<ORXDate>(firstRow, filled)), "2021-01-04");
        EXPECT_EQ(show(c.maxWert<ORXDate>(firstRow, {rows("tag")})), "2021-01-05?");
        // Rows 4 to 9 are empty, but they come after the first filled row and cannot change the
        // result.
        EXPECT_EQ(show(c.ersterWert<ORXDate>(firstRow, {reference("tag", "@-2@1@2-9")})), "2021-01-05");
        // Asked for as text, the date comes back as it was entered, and the empty row 1 is passed
        // over.
        EXPECT_EQ(c.ersterWert<ORXString>(firstRow, {rows("tag")}).getWert(), "05.01.2021");
        EXPECT_EQ(show(c.anzahlVerschiedenerWerte<ORXDate>(firstRow, filled)), "2");
    });
    // Two negative numbers show that the search does not start from 0.
    EXPECT_EQ(show(Library::maxWert(std::set{number(-2), number(-1)})), "-1");
    // An empty collection gives a certain 0 or no date at all, without a suffix, unlike empty rows
    // of a field.
    EXPECT_EQ(show(Library::minWert(std::set<ORXRationalNumber>())), "0");
    EXPECT_EQ(show(Library::minWert(std::vector<ORXDate>())), "none");
}

TEST(RuleLibrary, MultipliesTwoColumnsRowByRow) {
    Lauf().column(feld::einlage, {"2.00", "4.00"}).column(feld::entnahme, {"3.00", "5.00"}).checkAll([](Library& c) {
        // 2 * 3 + 4 * 5 is 26. In the next line the ranges run past the filled rows, so further
        // products could still change the sum.
        EXPECT_EQ(show(c.summeProdukte(firstRow, {rows(feld::einlage, 2), rows(feld::entnahme, 2)})), "26");
        EXPECT_EQ(show(c.summeProdukte(firstRow, {rows(feld::einlage), rows(feld::entnahme)})), "26+-");
    });
}

// The only USB has the number 3, and in it the groups 1 and 3 are filled. Both numberings
// therefore have gaps, but a gap counts only as uncertain, since the missing entries could still
// be filled in.
TEST(RuleLibrary, KnowsGroupsAndUsbs) {
    Lauf lauf(anlagen());
    lauf.set(feld::anlageSumme, {1, 1}, "1.00", 3).set(feld::anlageSumme, {3, 1}, "2.00", 3);
    lauf.set(feld::anlageNummer, {3, 1}, "7", 3).checkAll([](Library& c) {
        EXPECT_EQ(c.istGruppeVorhanden("Anlage", anyIndex, anyIndex), WAHR);
        EXPECT_EQ(c.istGruppeVorhanden("Anlage", 3, 1), WAHR);
        EXPECT_EQ(c.istGruppeVorhanden("Anlage", 2, anyIndex), FALSCH);
        EXPECT_EQ(c.istGruppeVorhanden("Anlage", anyIndex, 2), FALSCH);
        // Nothing in this group was filled, yet its absence is never more than uncertain here.
        EXPECT_EQ(c.istGruppeNichtVorhanden("Kontext", anyIndex, anyIndex, {}), UNSICHER_WAHR);
        EXPECT_EQ(c.istGruppeLueckenhaft("Anlage", 1), UNSICHER_WAHR);
        EXPECT_EQ(c.istUsbNummerierungLueckenhaft("Anlage"), UNSICHER_WAHR);
        EXPECT_EQ(show(c.anzahlUsb()), "1+");
        EXPECT_EQ(show(c.anzahlGruppen("Anlage", 1)), "2+");

        const FeldReferenzen felder{reference(feld::anlageSumme, "@1-3@1-5@1"),
                                    reference(feld::anlageNummer, "@1-3@1-5@1")};
        // The patterns span several USBs and groups and find three filled values: 1.00 + 2.00 + 7
        // is 10, and the count below is 3.
        EXPECT_EQ(show(c.summe(firstRow, felder)), "10+-");
        EXPECT_EQ(show(c.anzahl(firstRow, std::map{std::pair{reference("/Anlage", "@1-3@1-5"), felder}})), "3+");
    });
}

// Asks istEindeutig about each row of one run and collects the answers in row order. If the rules
// did not run, the list would stay empty and the callers' comparisons would fail.
std::vector<Pruefergebnis> repeatedRows(Lauf& lauf, const FeldReferenzen& columns) {
    std::vector<Pruefergebnis> results;
    lauf.checkAll([&](Library& c) {
        // One cache serves the rows of a run and starts empty for the next run, so nothing found
        // in one set of data reaches another.
        RepetitionNotUniqueErrorCache cache;
        for (std::int32_t row = 1; row <= c.getMaxSemanticIndex(); ++row)
            results.push_back(c.istEindeutig(IterationState({noUsb, 1, row}), columns, {2}, cache,
                                             IterationInterval::noCheckedLayer));
    });
    return results;
}

TEST(RuleLibrary, IstEindeutigHoldsForRowsThatRepeat) {
    // WAHR marks a row whose values occur in another row too: "A" stands in rows 1 and 3.
    EXPECT_THAT(
        repeatedRows(Lauf().column(feld::gesellschafterId, {"A", "B", "A"}), {reference(feld::gesellschafterId)}),
        ElementsAre(WAHR, FALSCH, WAHR));

    Lauf lauf;
    lauf.column(feld::gesellschafterId, {"A", "A", "A", "A", "a", "A", "", ""});
    lauf.column(feld::einlage, {"1.00", "", "1.00", "", "1.00", "x"});
    // This column is not compared. Its values in rows 7 and 8 make the loop reach these rows,
    // which are empty in both compared columns.
    lauf.column(feld::entnahme, {"", "", "", "", "", "", "1.00", "1.00"});
    // Rows 1 and 3 share A and 1.00. Rows 2 and 4 share A, but their empty amounts leave the match
    // uncertain. Row 5 differs by its small "a", row 6 has an unreadable amount, and rows 7 and 8
    // are wholly empty, which does not count as repetition.
    EXPECT_THAT(repeatedRows(lauf, {reference(feld::gesellschafterId), reference(feld::einlage)}),
                ElementsAre(WAHR, UNSICHER_WAHR, WAHR, UNSICHER_WAHR, FALSCH, FALSCH, FALSCH, FALSCH));
}

TEST(RuleLibrary, FindsGapsAndRepeatedValues) {
    Lauf()
        .column(feld::gesellschafterId, {"A", "", "a"})
        .column(feld::einlage, {"2.00", "2.00"})
        .checkAll([](Library& c) {
            EXPECT_EQ(c.zeilenNichtAufsteigend(firstRow, {reference(feld::gesellschafterId)}), FALSCH);
            // Row 3 is filled although row 2 above it is empty. Row 2 might still be filled in, so
            // the answer is only uncertain.
            EXPECT_EQ(c.zeilenNichtAufsteigend(IterationState({noUsb, 1, 3}), {reference(feld::gesellschafterId)}),
                      UNSICHER_WAHR);
            EXPECT_EQ(c.sindZeilenLueckenlos(firstRow, {rows(feld::gesellschafterId)}), FALSCH);
            // The second column fills the gap in row 2, because a row counts as used if one of the
            // columns has a value there.
            EXPECT_EQ(c.sindZeilenLueckenlos(firstRow, {rows(feld::gesellschafterId), rows(feld::einlage)}),
                      UNSICHER_WAHR);
            // "A" and "a" are different values. The two filled rows with 2.00 below are a certain
            // repetition, whatever the empty rows may hold.
            EXPECT_EQ(c.kommtEinWertMehrfachVor(firstRow, {rows(feld::gesellschafterId)}), FALSCH);
            EXPECT_EQ(c.kommtEinWertMehrfachVor(firstRow, {rows(feld::einlage)}), WAHR);
        });
}

// Both ends belong to a period. Rows 1 and 2 only touch, ending on 31 March and starting on 1
// April, while rows 2 and 3 share 30 June.
TEST(RuleLibrary, PeriodsOverlapWhenTheyShareADay) {
    Lauf lauf(tabellen());
    lauf.column(feld::zeitraum, {"01.01.2021-31.03.2021", "01.04.2021-30.06.2021", "30.06.2021-31.12.2021"});
    lauf.checkAll([](Library& c) {
        EXPECT_EQ(show(c.getDatumVon(inRow(feld::zeitraum, 2))), "2021-04-01");
        EXPECT_EQ(show(c.getDatumBis(inRow(feld::zeitraum, 2))), "2021-06-30");
        EXPECT_EQ(show(c.getDatumBis(inRow(feld::zeitraum, 4))), "none?");
        EXPECT_EQ(c.ueberschneidenSichZeitraeume(firstRow, {rows(feld::zeitraum, 2)}), FALSCH);
        EXPECT_EQ(c.ueberschneidenSichZeitraeume(firstRow, {rows(feld::zeitraum, 3)}), WAHR);
        // With two lists, the periods of the first are compared with those of the second: row 3
        // meets row 2 on 30 June.
        EXPECT_EQ(
            c.ueberschneidenSichZeitraeume(firstRow, {reference(feld::zeitraum, "@-2@1@3")}, {rows(feld::zeitraum, 2)}),
            WAHR);
        // The range includes the empty rows 4 to 9, and unlike in the sums they do not make the
        // answer uncertain.
        EXPECT_EQ(c.ueberschneidenSichZeitraeume(firstRow, {reference(feld::zeitraum)},
                                                 {reference(feld::zeitraum, "@-2@1@2-9")}),
                  FALSCH);
    });
}

TEST(RuleLibrary, BuildsDatesFromNumbers) {
    const auto empty = ORXRationalNumber::leereZahl();
    // The order is day, month, year. An impossible date such as 31 February gives "none", a
    // missing part gives "none?", and an invalid part outweighs a missing one. In the form with
    // four numbers, 20 and 0 together make the year 2000. A time of day alone is placed on
    // 1970-01-01, so midnight prints as the bare date, and hour 24 is already out of range.
    const std::pair<ORXDate, const char*> cases[] = {
        {Library::erzeugeDatum(number(1), number(2), number(2021)), "2021-02-01"},
        {Library::erzeugeDatum(number(31), number(2), number(2021)), "none"},
        {Library::erzeugeDatum(empty, number(2), number(2021)), "none?"},
        {Library::erzeugeDatum(empty, ORXRationalNumber::ungueltigeZahl(), number(2021)), "invalid"},
        {Library::erzeugeDatum(number(1), number(1), number(20), number(0)), "2000-01-01"},
        {Library::erzeugeDatum(number(1), number(1), number(20), empty), "none?"},
        {Library::erzeugeDatum(number(1), number(1), number(0), number(2000)), "none"},
        {Library::erzeugeUhrzeit(number(0), number(0), number(0)), "1970-01-01"},
        {Library::erzeugeUhrzeit(number(24), number(0), number(0)), "none"},
        {Library::erzeugeUhrzeit(number(1), empty, number(0)), "none?"},
    };
    for (const auto& [date, expected] : cases)
        EXPECT_EQ(show(date), expected);
}

TEST(RuleLibrary, TakesDatesApart) {
    Lauf lauf(tabellen());
    // Fixes the current time at 01:30 on 30 June 2024, so the results below do not depend on the
    // day of the run.
    lauf.modus.aktuellesDatumFuerTest = datumAusTagMonatJahr(30, 6, 2024) + boost::posix_time::time_duration(1, 30, 0);
    lauf.column("tag", {"00.02.2024", "00.00.0000"}).checkAll([](Library& c) {
        EXPECT_EQ(show(c.heute()), "2024-06-30");
        EXPECT_EQ(show(c.uhrzeit(c.jetzt())), "1970-01-01T01:30:00");
        // A text without a year gets the year 2000. The day comes from the first argument and the
        // time from the second.
        EXPECT_EQ(show(c.datumMitUhrzeit(c.datumAusText("24.12", "dd.MM"), c.jetzt())), "2000-12-24T01:30:00");
        EXPECT_EQ(show(c.getQuartal(c.jetzt())), "2");
        // One day after 30 June is 1 July, which starts the third quarter.
        EXPECT_EQ(show(c.getQuartal(c.addiereTage(c.jetzt(), number(1)))), "3");
        EXPECT_EQ(show(c.getQuartal(c.getDatumWert(inRow("tag", 3)))), "0+-");
        // Here the unknown day becomes the last one of the month, and 2024 is a leap year. In the
        // next line the year is unknown as well, and no date can be made from that.
        EXPECT_EQ(show(c.getDatumWert(inRow("tag"), false, "dd.MM.yyyy")), "2024-02-29");
        EXPECT_EQ(show(c.getDatumWert(inRow("tag", 2), true, "dd.MM.yyyy")), "invalid");
    });
}

} // namespace
} // namespace ombrelrules_45_0::test
