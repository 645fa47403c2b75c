/*
 * Checks the metadata model: the data kind, its containers, fields and rules, and the view of it
 * that validation uses. Tests either read the ready-made bilanz() and anlagen(), or alter a draft
 * from bilanzEntwurf() and build it, which is where unsound tables are refused. Most answers are
 * fetched by key, as a typed value or with parameters. The expectations separate three outcomes
 * that callers must handle differently: an empty value, a null pointer of the right type, and an
 * exception.
 */
#include "rules/runtime/meta/MetaZuordnung.h"
#include "rules/runtime/meta/SchluesselNichtDefiniertException.h"
#include "rules/runtime/values/Zeitpunkt.h"
#include "tests/rules/runtime/support/KeyedView.h"
#include "tests/rules/runtime/support/Testdatenart.h"

namespace ombrelrules_45_0::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(MetaDatenart, IsNamedByItsVersionOrItsYear) {
    // A data kind that does not go by year carries its version, 13, in the name, and its key VZ
    // exists but has an empty value.
    EXPECT_EQ(bilanz().getName(), "test_Bilanz_13_45.0.0");
    EXPECT_TRUE(bilanz().getWert("VZ").empty());
    EXPECT_TRUE(bilanz().getWert("MaxAnzahlUSB").empty());

    Entwurf entwurf = bilanzEntwurf();
    // Now the year takes the place of the version. BaseYear follows veranlagungsjahr, 2023,
    // whereas the date used for completion starts from basisjahr, 2022.
    entwurf.datenart.vzBasiert = true;
    entwurf.datenart.veranlagungsjahr = 2023;
    entwurf.datenart.basisjahr = 2022;
    const auto meta = entwurf.build();
    EXPECT_EQ(meta->getName(), "test_Bilanz_2023_45.0.0");
    EXPECT_EQ(get<std::string>(*meta, "BaseYear"), "2023");
    EXPECT_TRUE(get<Zeitpunkt>(*meta, "VZFuerDatumsErgaenzung") == Zeitpunkt(Kalendertag(2022, 1, 1)));
}

TEST(MetaDatenart, RefusesUnsoundTables) {
    // Each draft is spoiled in a single respect, so the exception can have only one cause.
    Entwurf zuFrueh = bilanzEntwurf();
    zuFrueh.datenart.basisjahr = 1399;
    EXPECT_THROW(zuFrueh.build(), std::out_of_range);

    Entwurf ohneContainer = bilanzEntwurf();
    // No container /Kontext/fehlt is declared, and a field is not allowed to create it implicitly.
    ohneContainer.addFeld("/Kontext/fehlt/x", format::text);
    EXPECT_THROW(ohneContainer.build(), std::invalid_argument);

    Entwurf ohneTabellen = bilanzEntwurf();
    // The format needs a table, but the draft brings no table cache along.
    ohneTabellen.addFeld("/Kontext/x", TabellenEnumerationFormatDaten{.tabelle = "t", .spalte = "s"});
    EXPECT_THAT([&] { ohneTabellen.build(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("ITableCache")));
}

TEST(MetaDatenart, LooksEntitiesUpByKey) {
    const MetaDatenartVZApp& meta = anlagen();
    const IMetaFeld* const summe = meta.getMetaFeldByUniqueName(feld::anlageSumme);
    ASSERT_NE(summe, nullptr);
    // MetaFeld takes the unique name or the path, while MetaFeldEindeutig takes the unique name
    // only and answers a path with a null pointer.
    EXPECT_EQ(ask<const IMetaFeld*>(meta, "MetaFeld", {feld::anlageSumme}), summe);
    EXPECT_EQ(ask<const IMetaFeld*>(meta, "MetaFeld", {"/Anlage/anlageSumme"s}), summe);
    EXPECT_EQ(ask<const IMetaFeld*>(meta, "MetaFeld", {""s}), nullptr);
    EXPECT_EQ(ask<const IMetaFeld*>(meta, "MetaFeldEindeutig", {feld::anlageSumme}), summe);
    EXPECT_EQ(ask<const IMetaFeld*>(meta, "MetaFeldEindeutig", {"/Anlage/anlageSumme"s}), nullptr);
    EXPECT_EQ(ask<const IMetaContainer*>(meta, "MetaContainer", {"/Kontext/gcd"s})->getName(), "gcd");
    EXPECT_EQ(ask<const IMetaRegel*>(meta, "MetaRegel", {"SummeDerErtraege"s})->getName(), "SummeDerErtraege");
    EXPECT_EQ(ask<const IMetaRegel*>(meta, "MetaRegel", {"/Anlage/SummeDerErtraege"s})->getName(), "SummeDerErtraege");
    // The field lies deeper, but the name of the topmost container is returned, without a slash.
    // An unknown field gives an empty name.
    EXPECT_EQ(meta.getHauptcontainerName({feld::flaecheArt, {}, noUsb}), "Anlage");
    EXPECT_EQ(meta.getHauptcontainerName({"x", {}, noUsb}), "");
}

TEST(MetaDatenart, SaysWhatIsWrongWithAQuery) {
    const MetaDatenartVZApp& meta = bilanz();
    // Keys are case sensitive here too, and a wrong one throws, unlike a known key that has no
    // value.
    EXPECT_THROW(meta.getWert("datenart"), SchluesselNichtDefiniertException);
    EXPECT_EQ(errorOf(meta, "x"), "Unbekannter Schluessel 'x' beim Zugriff auf die Metadatenschnittstelle.");
    EXPECT_EQ(errorOf(meta, "MetaFeld"), "Anzahl der Parameter muss 1 sein");
    EXPECT_EQ(errorOf(meta, "MetaRegel", {1}),
              "Falscher Datentyp fuer Parameter (erwartet: std::string als Regelpfad).");
    EXPECT_THAT(errorOf(meta, "Annotation"), HasSubstr("uebergebenen Parameter muss 1 sein"));
    EXPECT_THAT(errorOf(meta, "ALL_AnnotatedEntities", {1}), HasSubstr("als Annotation key"));
    EXPECT_THAT([&] { meta.getWert("MetaFeldEindeutig"); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("'KEY_MetaFeldUnique' muss ein Parameter")));
    // These keys belong to source data kinds: asking for them fails, and they are not listed among
    // the keys either.
    for (const char* key :
         {"ZuordnungEinfuelldaten", "ZuordnungBenoetigteZielFelder", "ZuordnungReferenzierteQuellfelder"}) {
        EXPECT_THAT(errorOf(meta, key), HasSubstr("darf nur fuer Quelldatenarten"));
        EXPECT_FALSE(meta.getSchluessel().contains(key));
    }
}

TEST(MetaDatenart, CollectsAnnotations) {
    const MetaDatenartVZApp& meta = anlagen();
    // The entry with the empty path belongs to the data kind itself.
    EXPECT_EQ(ask<Annotationen>(meta, "ALL_AnnotatedEntities", {"Pflege"s}),
              (Annotationen{{"", "Referat 1"}, {"/Anlage/anlageSumme", "Referat 2"}}));
    EXPECT_EQ(ask<std::string>(*meta.getMetaFeld(feld::anlageSumme), "Annotation", {"Pflege"s}), "Referat 2");
    // An unknown annotation is no error; it gives an empty value, as does an entity that does not
    // carry the annotation.
    EXPECT_TRUE(meta.getWertParams("ALL_AnnotatedEntities", {"x"s}).empty());
    EXPECT_TRUE(meta.getWertParams("Annotation", {"x"s}).empty());
    EXPECT_TRUE(meta.getMetaFeld(feld::name)->getWertParams("Annotation", {"Pflege"s}).empty());
}

TEST(MetaDatenart, ASourceHasOnlyFieldsAndBorrowsFromItsTarget) {
    // A source gets its own name and version, refers to its target, and has fields but neither
    // containers nor tables.
    const MetaDatenartVZApp quelle({.datenart = "Vorjahr", .appVersion = "2"}, bilanz(), nullptr,
                                   bilanzEntwurf().felder);
    EXPECT_EQ(quelle.getName(), "test_Vorjahr_2_45.0.0");
    // Identity is compared, which works because bilanz() returns the same object on each call.
    EXPECT_EQ(get<const IMetaDatenartVZApp*>(quelle, "ZielDatenart"), &bilanz());
    EXPECT_TRUE(get<bool>(quelle, "ModellDV"));
    EXPECT_TRUE(quelle.getWert("ContainerListe").empty());
    // Fixes the number of published keys, so adding or removing one has to be reflected here.
    EXPECT_EQ(quelle.getSchluessel().size(), 47);
    EXPECT_TRUE(quelle.getMetaDataValidierung().istQuelldatenart());
    EXPECT_EQ(quelle.getMetaDataValidierung().getMaxUsb(feld::name), noUsb);
    EXPECT_EQ(quelle.getMetaFeld(feld::name)->getKennzahl({}, ""), "");
}

TEST(MetaContainer, PublishesTheTree) {
    const auto oben = get<MetaContainerListe>(anlagen(), "ContainerListe");
    // Must stop the test on failure, since elements 0 and 2 are accessed below.
    ASSERT_EQ(oben.size(), 3);
    const IMetaContainer& gcd = *get<MetaContainerListe>(*oben[0], "ContainerListe").at(0);
    // MaxIndices has two entries for this container on the second level, yet MaxIndex is empty, so
    // it must not be cast unchecked.
    EXPECT_THAT(get<Indices>(gcd, "MaxIndices"), ElementsAre(1, 0));
    EXPECT_TRUE(gcd.getWert("MaxIndex").empty());
    EXPECT_EQ(get<MetaFeldListe>(gcd, "FelderListe").at(0)->getName(), feld::name);

    const IMetaContainer& anlage = *oben[2];
    EXPECT_EQ(get<std::int32_t>(anlage, "MaxUSB"), 3);
    EXPECT_EQ(get<MetaRegelListe>(anlage, "RegelListe").size(), 1);
    // The key does have a value here, namely a null pointer; it is not empty like MaxIndex above.
    EXPECT_EQ(get<const IMetaFeld*>(anlage, "USBIndexFeld"), nullptr);
}

TEST(MetaContainer, FindsItsIndexFieldsByNameOrPath) {
    Entwurf entwurf = bilanzEntwurf();
    // The names are separated by commas, blanks around them are ignored, and a full path may stand
    // for the name. The field y is listed as an index field and is also named as the one for the
    // USB.
    entwurf.container.push_back(
        {.pfadName = "/G", .maxIndex = 2, .indexFeldNamen = "x, y,/G/z", .usbIndexFeldName = "/G/y"});
    for (const char* pfad : {"/G/x", "/G/y", "/G/z"})
        entwurf.addFeld(pfad, format::text);
    const auto meta = entwurf.build();
    const IMetaContainer& gruppe = *meta->getMetaContainer("/G");
    // The USB index field is taken out of the list, which leaves x and z in their order. It is
    // reached through its own key instead.
    EXPECT_THAT(*get<const MetaFeldListe*>(gruppe, "IndexFields"),
                ElementsAre(meta->getMetaFeld("x"), meta->getMetaFeld("z")));
    EXPECT_EQ(get<const IMetaFeld*>(gruppe, "USBIndexFeld"), meta->getMetaFeld("y"));
    EXPECT_THAT(meta->getMetaDataValidierung().getUsbIndexFeldNamen(), ElementsAre("y"));
    // The data kind tells with the same key only whether index fields exist at all.
    EXPECT_TRUE(get<bool>(*meta, "IndexFields"));
    EXPECT_FALSE(get<bool>(bilanz(), "IndexFields"));
}

TEST(MetaRegel, ResolvesItsReferences) {
    // The references below hold a pointer to it, so it has to stay alive while the rule is built.
    const RegelReferenz schluessel{.feldNummer = 1, .indizes = "1,1"};
    Entwurf entwurf = bilanzEntwurf();
    // The first reference has index parts that are not numbers or are empty; they are dropped, so
    // "1,x,,-2" becomes 1 and -2. The second names a field that does not exist and disappears as a
    // whole. The third has both a text and a field as its semantic index, and the text wins. The
    // fourth has only the field.
    entwurf.regeln = {
        {.name = "R",
         .pfadName = "/Kontext/R",
         .referenzen = {{.feldNummer = 0, .indizes = "1,x,,-2"},
                        {.feldNummer = 999},
                        {.feldNummer = 0, .usb = 2, .semantischerIndexText = "A", .semantischerIndexFeld = &schluessel},
                        {.feldNummer = 0, .semantischerIndexFeld = &schluessel}},
         .fehlerfeld = feld::aktiva}};
    const auto meta = entwurf.build();
    const MetaRegel& regel = *meta->getMetaRegel("R");

    // Field number 1 with the indices "1,1" resolves to this identifier, the semantic index of the
    // fourth reference.
    const SemanticIndexSpec nachFeld(RtInternalIdentifier(feld::steuernummer, {1, 1}, noUsb));
    EXPECT_THAT(regel.getReferenzIdentifier(),
                ElementsAre(RtInternalIdentifier(feld::name, {1, -2}, noUsb),
                            RtInternalIdentifier(feld::name, {}, 2, {}, SemanticIndexSpec("A"s)),
                            RtInternalIdentifier(feld::name, {}, noUsb, {}, nachFeld)));
    // Three of the four references remain. They all lead to the same field, which is listed once
    // for each of them and not reduced to one entry.
    EXPECT_EQ(get<RefFelder>(regel, "RefFelder").at(""), MetaFeldListe(3, meta->getMetaFeld(feld::name)));
    EXPECT_EQ(get<const IMetaFeld*>(regel, "Fehlerfeld"), meta->getMetaFeld(feld::aktiva));
    EXPECT_TRUE(regel.getWert("Container").empty());
}

TEST(MetaZuordnung, PointsToIdentifiersOfItsOwn) {
    // The arguments are temporaries, so the pointers read below can only be valid if the object
    // keeps identifiers of its own.
    const MetaZuordnung zuordnung({{"quelle", {1}, noUsb}}, {{{{"ziel", {2}, 1}}, "7"}}, true, 4);
    EXPECT_EQ(get<Quelleinheit>(zuordnung, "Quelleinheit").at(0)->getName(), "quelle");
    const auto [felder, wert] = get<Zieleinheit>(zuordnung, "Zieleinheit").at(0);
    EXPECT_THAT(felder.at(0)->getIndizes(), ElementsAre(2));
    EXPECT_EQ(wert, "7");
    EXPECT_EQ(zuordnung.getGruppenIdFuerNaechsteFreie(), 4);
    EXPECT_EQ(zuordnung.getName(), "MetaEntity");
}

TEST(MetaDataValidierung, AnswersByName) {
    const IMetaDataValidierung& meta = anlagen().getMetaDataValidierung();
    EXPECT_EQ(meta.getUniqueName("/Anlage/anlageSumme"), feld::anlageSumme);
    // A container has no separate unique name; its path is returned as it is.
    EXPECT_EQ(meta.getUniqueName("/Anlage"), "/Anlage");
    EXPECT_EQ(meta.getPfadName(feld::anlageSumme), "/Anlage/anlageSumme");
    EXPECT_EQ(meta.getValidierung(feld::steuernummer), 1);
    EXPECT_EQ(meta.getMaxUsb(feld::flaecheErtrag), 3);
    // A field and the container around it give the same limit.
    EXPECT_EQ(meta.getMaxUsb("/Anlage/Flaeche"), 3);
    EXPECT_EQ(meta.getMaxUsb(feld::name), noUsb);
    EXPECT_TRUE(meta.istIndexFeld(feld::flaecheArt));
    // Containers appear by path, fields by unique name.
    EXPECT_THAT(meta.getInhaltNamen("/Anlage"), testing::IsSupersetOf({"/Anlage/Flaeche"s, feld::anlageSumme}));
    // The tilde, 0x7E, is allowed, while its direct neighbour 0x7F is not; characters beyond ASCII
    // can be allowed as well.
    EXPECT_TRUE(meta.getErlaubteZeichen().contains(u'~') && meta.getErlaubteZeichen().contains(u'€'));
    EXPECT_FALSE(meta.getErlaubteZeichen().contains(0x7F));
}

TEST(MetaDataValidierung, UnknownNamesGiveNothingOrThrow) {
    const IMetaDataValidierung& meta = bilanz().getMetaDataValidierung();
    // These queries answer an unknown name with a neutral value, so a caller cannot tell it from a
    // known name without such a property.
    EXPECT_EQ(meta.getMaxUsb("x"), noUsb);
    EXPECT_EQ(meta.getMaxZeile("x"), 0);
    EXPECT_EQ(meta.getFormatDefinition("x"), nullptr);
    EXPECT_FALSE(meta.istIndexFeld("x"));
    EXPECT_THAT(meta.getInhaltNamen("x"), IsEmpty());
    EXPECT_THAT(meta.getReferenzierteFeldIdentifier("x"), IsEmpty());

    const auto Throws = [](const char* text) { return testing::ThrowsMessage<std::invalid_argument>(text); };
    // Translating a name has no neutral answer and throws. getPfadName speaks of a container even
    // when a field name was meant.
    EXPECT_THAT([&] { meta.getUniqueName("x"); }, Throws("Feld <x> in Regelmenge nicht definiert"));
    EXPECT_THAT([&] { meta.getPfadName("x"); }, Throws("Container <x> in Regelmenge nicht definiert"));
    EXPECT_THAT([&] { meta.getMetaFeld("x"); }, Throws("The set of fields does not contain <x>."));
    // The data kind does not go by year, so its VZ is empty and the cast to the expected type
    // fails.
    EXPECT_THROW(meta.getVZ(), boost::bad_any_cast);
}

TEST(MetaDataValidierung, TheYearCountsOnlyWhenTheDataKindGoesByIt) {
    Entwurf entwurf = bilanzEntwurf();
    entwurf.datenart.veranlagungsjahr = 2023;
    // The year is set, but as long as vzBasiert is off it is ignored and 2000 is used. The same
    // draft is then built a second time, so build must leave it intact.
    EXPECT_EQ(entwurf.build()->getMetaDataValidierung().getVeranlagungsjahr(), 2000);
    entwurf.datenart.vzBasiert = true;
    EXPECT_EQ(entwurf.build()->getMetaDataValidierung().getVeranlagungsjahr(), 2023);
}

} // namespace
} // namespace ombrelrules_45_0::test
