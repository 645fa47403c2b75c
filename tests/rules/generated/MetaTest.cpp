/*
 * Pins down what the generated metadata says about the rule set: its properties, its numbered and
 * labelled fields, the permitted characters and the format of single values. Most tests read the
 * metadata through the singleton behind meta(), while the format test sends values through a
 * complete check and looks at the findings. The last test works on a list shared by the whole
 * program and therefore has to leave it empty.
 */
#include "rules/generated/LokalePflichtInfos.h"
#include "rules/generated/Meta_vexo_bilanz_13.h"
#include "rules/generated/QZValidator_vexo_bilanz_13.h"
#include "rules/runtime/meta/IMetaDataValidierung.h"
#include "tests/rules/generated/support/Cases.h"

#include <boost/lexical_cast/bad_lexical_cast.hpp>

namespace vexo_bilanz_13::test {
namespace {

using namespace ombrelrules_45_0;
using namespace testing;

const IMetaDataValidierung& meta() {
    return Meta_vexo_bilanz_13::getInstance().getDatenart().getMetaDataValidierung();
}

TEST(Meta, DescribesTheRuleSet) {
    const QZValidator_vexo_bilanz_13 validator;
    EXPECT_EQ(validator.getMeta()->getName(), "vexo_Bilanz_13_45.0.0");
    EXPECT_EQ(boost::any_cast<std::string>(validator.getMeta()->getWert("Version")), "1.1");
    EXPECT_EQ(boost::any_cast<std::string>(validator.getProperty("AppVersion")), "13");
    EXPECT_EQ(boost::any_cast<char>(validator.getProperty("Dezimaltrenner")), '.');
    EXPECT_FALSE(boost::any_cast<bool>(validator.getProperty("VZbasiert")));
    // A known property without a value gives an empty any, whereas an unknown key throws, as the
    // next check shows.
    EXPECT_TRUE(validator.getProperty("VZ").empty());
    EXPECT_THAT([&] { validator.getProperty("version"); },
                ThrowsMessage<std::runtime_error>("Der Schlüssel wird nicht unterstützt!"));
}

TEST(Meta, OffersTheDataTransfer) {
    const MetaFeld& aktiva = meta().getMetaFeld("gaap:bs.ass");
    // Halves round away from zero here: -2.50 becomes -3.00, still written with two decimals.
    const MetaParameter auftrag{std::string("-2.50"), static_cast<const IMetaFeld*>(&aktiva), std::string("RUNDEN"),
                                std::string(), false};
    EXPECT_EQ(boost::any_cast<std::string>(aktiva.getWertParams("WertTransformation", auftrag)), "-3.00");
}

TEST(Meta, NumbersAndLabelsItsFields) {
    EXPECT_THAT(Meta_vexo_bilanz_13::getInstance().getDatenart().getFelder(), SizeIs(300));
    EXPECT_EQ(meta().getValidierung("gaap:bs.ass"), 97);
    EXPECT_EQ(meta().getMetaFeld("/Header/ndh/ndh:NutzdatenTicket").getNummer(), 299);
    // This field has its own name as print text, unlike the company name below, which has a German
    // label.
    EXPECT_EQ(meta().getMetaFeld("gaap:bs.ass").getDeskriptor().druckText, "gaap:bs.ass");

    const FeldDeskriptor& name = meta().getMetaFeld("/Kontext/gcd/gcd:genInfo.company.id.name").getDeskriptor();
    EXPECT_EQ(name.druckText, "Name des Unternehmens");
    EXPECT_THAT(name.pflichtfeld, ElementsAre(0));
}

TEST(Meta, AllowsTheCharactersOfLatin9) {
    const Zeichensatz& allowed = meta().getErlaubteZeichen();
    EXPECT_EQ(allowed.size(), 187U);
    // €, Ÿ and ž are in Latin-9 but not in Latin-1. The cast to int prints the code of a failing
    // character, since char16_t has no stream output.
    for (const char16_t character : std::u16string_view(u" ß€Ÿž§"))
        EXPECT_TRUE(allowed.contains(character)) << int{character};
    // ¤ gave way to € in Latin-9. The no-break space, ¶ and © do belong to Latin-9 but are refused
    // all the same, so the permitted set is narrower than the encoding.
    for (const char16_t character : std::u16string_view(u"\u00A0¤¶©"))
        EXPECT_FALSE(allowed.contains(character)) << int{character};
}

TEST(Meta, EachFormatRefusesWhatDoesNotFit) {
    // Each entry breaks the format of its own field. The two date styles are not interchangeable:
    // closingDate refuses 20221231, and ndh:stichtag refuses 2022-12-31. The tax number has 12
    // digits.
    const std::vector<Value> values = {
        {"gaap:bs.ass", "100"},
        {"gaap:bs.ass", "12345678901234.00"},
        {"gaap:bs.ass", "1.00", 2},
        {closingDate, "20221231"},
        {closingDate, "1899-12-31"},
        {"ndh:stichtag", "2022-12-31"},
        {typeEU, "true"},
        {corporateTaxOption, "1"},
        {"gcd:genInfo.company.id.shareholder.taxid", "123"},
        {taxNumber, "918108150815"},
        {branch, "keine"},
        {taxStatementType, "EB"},
    };
    // One value per check, so that a finding cannot stem from another entry. Contains allows for
    // further findings, such as those for missing fields.
    for (const Value& value : values)
        EXPECT_THAT(checkAll({value}), Contains(testing::Field(&Finding::regel, "formalePruefung"))) << value.text;

    // The value lacks its prefix: reportStatus.E would be permitted, E is not. The message must
    // have its $Feld$ placeholder filled in.
    EXPECT_THAT(checkAll({{"gcd:genInfo.report.id.reportStatus", "E"}}).front().fehlerText,
                AllOf(StartsWith("Bitte wählen Sie im Feld '"), Not(HasSubstr("$Feld$")),
                      EndsWith("Zulässig sind: 'reportStatus.E', 'reportStatus.V'.")));
}

TEST(LokalePflichtInfos, KeepsWhatIsRegisteredWithItsRanges) {
    auto& infos = getMetaLokalePflichtInfos();
    // A range without a hyphen is refused, and the next line makes sure that the failed call left
    // no entry behind.
    EXPECT_THROW(registriereMetaLokalePflichtInfo(meta(), "2", "", {}, {}), boost::bad_lexical_cast);
    ASSERT_THAT(infos, IsEmpty());

    registriereMetaLokalePflichtInfo(meta(), "2-3", "", {}, {});
    // For the range 2-3 the first number passes with 3 and also with 0, but not with 4.
    EXPECT_TRUE(liegtImBereich(infos.front(), 3, 77));
    EXPECT_TRUE(liegtImBereich(infos.front(), 0, 1));
    EXPECT_FALSE(liegtImBereich(infos.front(), 4, 1));
    // The list outlives this test, so the entry must go before another one relies on an empty
    // list.
    infos.clear();
}

} // namespace
} // namespace vexo_bilanz_13::test
