/*
 * Checks what InstanceReader makes of XML: contexts, units, facts and footnotes with their links
 * to each other, the values of the envelope around them, and the cases in which it stops or leaves
 * something out. Most tests build the content as text, have it read on a small taxonomy, and query
 * the model or record a walk through it. Others use a TestRun of their own to read with a
 * different context. The last tests also change a model after reading and compare periods and
 * units.
 */
#include "reader/Core/Taxonomy/Footnote.h"
#include "reader/Core/TaxonomyInfo/TaxonomyInfo.h"
#include "reader/Core/Text/TarmekoException.h"
#include "tests/plugins/quorvel/common/reader/Core/Instance/support/TestInstance.h"

namespace tarmeko_7_43::test {
namespace {

using namespace testing;

// T is declared with itself among its children, which the nested tuples below make use of.
struct ReadingInstances : Test, TestInstance {
    ReadingInstances() : TestInstance({.declarations = items("AB") + tuples("T", "ABT")}) {}
};

/// Writes down the walk.
struct Trail : IValidatingInstancePartHandler {
    // Letters for the parts and names for contexts, units and facts, in the order of the calls.
    // Facts add no separator, so nested ones run together.
    std::string text;

    void handleInstance(const Instance&, ProcessingContext&) override { text += "instance"; }
    void handleContext(const Context& part, ProcessingContext&) override { text += ' ' + toUtf8(part.getName()); }
    void handlePeriod(const Period&, ProcessingContext&) override { text += 'P'; }
    void handleEntity(const Entity&, ProcessingContext&) override { text += 'E'; }
    void handleSegment(const Segment&, ProcessingContext&) override { text += 'G'; }
    void handleScenario(const Scenario&, ProcessingContext&) override { text += 'S'; }
    void handleUnit(const Unit& part, ProcessingContext&) override { text += ' ' + toUtf8(part.getName()) + ' '; }
    void handleFact(const Fact& part, ProcessingContext&) override { text += toUtf8(part.getName()); }
    void handleLink(const Link&, ProcessingContext&) override { text += " link"; }
};

TEST_F(ReadingInstances, WalksContextsByIdAndFactsInDocumentOrder) {
    Trail trail;
    // The payload has the parts in the opposite order, so the result shows the order of the walk.
    // Ids compare as text, which puts c10 before c2. Facts come depth first with the parent ahead
    // of its children: B, then T, T, B, A.
    read(footnoteLink("") + amount('B', "1") + tuple('T', tuple('T', amount('B', "1")) + amount('A', "1")) +
         xbrlUnit() + xbrlContext({.id = "c2"}) + xbrlContext({.id = "c10", .segment = "<x/>", .scenario = "<x/>"}))
        .acceptAll(trail, run.context);
    EXPECT_EQ(trail.text, "instance c10PEGS c2PE u BTTBA link");
}

TEST_F(ReadingInstances, GroupsItemsByTheContentOfContextAndUnit) {
    // The facts of A are, in order: 0 in c and u, 1 inside a tuple with the equal context same and
    // the equal unit euro, 2 in c with dollars, 3 in other, and 4 with the id of a unit as its
    // context, which resolves to none.
    const Instance& model = read(
        xbrlContext() + xbrlContext({.id = "same"}) + xbrlContext({.id = "other", .period = instant("2019-12-31")}) +
        xbrlUnit() + xbrlUnit("euro") + xbrlUnit("dollar", "iso4217:USD") + amount('A', "1") +
        tuple('T', fact('A', "contextRef='same' unitRef='euro'")) + fact('A', "contextRef='c' unitRef='dollar'") +
        amount('A', "1", "", "other") + amount('A', "1", "", "u"));

    const Facts all = model.getFactsByConcept().find(nameOf('A'));
    ASSERT_EQ(all.size(), 5u);
    // Equal content is enough, although the ids of context and unit differ.
    EXPECT_THAT(model.getFactsOfSameContextAndUnit(*all[0]).find(nameOf('A')), ElementsAre(all[0], all[1]));
    // The list kept at a context is narrower than the groups: fact 1 refers to same and is missing
    // here.
    EXPECT_THAT(model.getContext(u"c")->getFacts().find(nameOf('A')), ElementsAre(all[0], all[2]));
    // Three groups for four contexts of facts: c together with same, then other, then null for
    // facts without a context.
    EXPECT_EQ(model.getFactsByContext().size(), 3u);
    EXPECT_THAT(model.getFactsByContext().at(nullptr).facts.find(nameOf('A')), ElementsAre(all[4]));
    // A tuple has no context either, but it is not filed under null, which is for items.
    EXPECT_FALSE(model.getFactsByContext().at(nullptr).facts.contains(nameOf('T')));

    // The units of 0 and 2 differ, so the unit does not count here. Fact 1 is passed over even
    // though its context is equal, because it sits in a tuple and the others do not.
    EXPECT_EQ(findDuplicateFacts(all), std::pair(all[0], all[2]));
    EXPECT_FALSE(findDuplicateFacts(all.first(2)));
    EXPECT_THAT(findFactsInside(all[1]->getParent(), all), ElementsAre(all[1]));
}

TEST_F(ReadingInstances, RecordsTheHeaderOfEachBlock) {
    const auto instances = readPayload(
        envelope("<TransferHeader/>" + block(instance(amount('A', "1"))) + "\n" + block(instance(amount('B', "1")))));
    ASSERT_EQ(instances.size(), 2u);
    EXPECT_EQ(namesOf(instances[1]->getTopLevelFacts()), "B");
    EXPECT_EQ(instances[1]->getReferenceElements().size(), 1u);

    const EnvelopeValues& values = reader.getEnvelopeValues();
    const auto valuesOf = [&](std::u16string_view key) {
        const auto [first, last] = values.equal_range(key);
        std::vector<std::string> texts;
        for (const auto& [name, value] : std::ranges::subrange(first, last))
            texts.push_back(logText(value.text, "@", value.line));
        return texts;
    };
    EXPECT_THAT(valuesOf(u"Empfaenger"), ElementsAre("9198@1", "9198@2"));
    EXPECT_THAT(valuesOf(u"Empfaenger_id"), ElementsAre("F@1", "F@2"));
    // The TransferHeader stands before the blocks and A inside an instance; neither leaves a
    // value.
    EXPECT_THAT(valuesOf(u"TransferHeader"), IsEmpty());
    EXPECT_THAT(valuesOf(u"A"), IsEmpty());
}

TEST_F(ReadingInstances, MakesNothingOfPartsOutsideTheirPlace) {
    // Outside an instance nothing declares the prefixes, so the wrapper has to do it for the XML
    // to parse.
    const std::string strays = logText("<x xmlns:t='urn:test' xmlns:xbrli='", ns::xbrli, "'>", xbrlContext(),
                                       tuple('T', amount('A', "1")), "</x>");
    const auto instances = readPayload("<root>" + strays +
                                       instance("<xbrli:unit id='u'><xbrli:divide/><xbrli:period/></xbrli:unit>"
                                                "<x><xbrli:entity/><xbrli:segment/></x>" +
                                                footnote("N")) +
                                       strays + "</root>");
    // The strays before and after add no instance, and their context and tuple do not end up in
    // the one that is there.
    ASSERT_EQ(instances.size(), 1u);
    EXPECT_THAT(instances[0]->getContexts(), IsEmpty());
    EXPECT_TRUE(instances[0]->getFactsByConcept().empty());
    // The unit exists, but its empty divide and the period inside it give it no content.
    EXPECT_TRUE(instances[0]->getUnit(u"u")->isDefault());
}

TEST_F(ReadingInstances, StopsAtARepeatedIdAndAtAReferenceWithoutInstance) {
    EXPECT_THAT(
        [&] { read(xbrlContext() + xbrlContext()); },
        ThrowsMessage<std::runtime_error>(StartsWith("Mehrfachvorkommnis von class tarmeko_7_43::Context 'c'")));
    // A reference without an instance is first reported as a finding and then ends the reading.
    // The repeated id above throws without a finding, which is why the sink holds a single code.
    EXPECT_THROW(readPayload(logText("<schemaRef xmlns='", ns::link, "'/>")), AbortException);
    EXPECT_THAT(run.sink.codes(), ElementsAre("170105001"));
}

TEST_F(ReadingInstances, StopsAtAnAccuracyBeyond32BitsWithThePositionOfItsFact) {
    for (const std::string_view accuracy : {"decimals='99999999999999999999'", "precision='99999999999999999999'"}) {
        SCOPED_TRACE(accuracy);
        try {
            read(xbrlContext() + xbrlUnit() + "\n\n" + amount('A', "1", accuracy));
            // Reached only if nothing was thrown; without it the test would pass in that case.
            ADD_FAILURE() << "read";
        } catch (const FatalErrorException& failure) {
            EXPECT_EQ(failure.getMessage(), "string representation overflows output binary result");
            EXPECT_EQ(failure.getSystemId(), "test.xml");
            EXPECT_EQ(failure.getLine(), 3u);
            // The column lies beyond the attribute, so it can be no default such as 0 or 1.
            EXPECT_GT(failure.getColumn(), accuracy.size());
        }
    }
}

TEST_F(ReadingInstances, ReadsNoFactWithoutATaxonomy) {
    TestRun bare;
    const auto instances =
        InstanceReader().read(*run.parse(instance(amount('A', "1"))).getOwnerDocument(), bare.context);
    EXPECT_THAT(instances.at(0)->getTopLevelFacts(), IsEmpty());
}

TEST_F(ReadingInstances, RejectsPositionsOfAModuleThatAFilingDoesNotReferTo) {
    constexpr std::u16string_view date = u"2022-05-02";
    // The schema references cover gcd and gaap but not fi, the module of the element bank in the
    // payload.
    const std::vector hrefs{makeEntryPointAddress(EntryPoint::gcd, date),
                            makeEntryPointAddress(EntryPoint::gaapFiscal, date)};
    const TaxonomyInfo info = TaxonomyInfo::createFromSchemaRefs(TaxonomyInfo::buildTaxonomyId(hrefs), hrefs);
    const std::string payload =
        instance(logText("<bank xmlns='", makeModuleNamespace(Module::fi, date), "'/><unknown xmlns='",
                         makeModuleNamespace(Module::gaap, date), "'/><x/>"));
    // The same payload gives a finding only when the option is on. The vector is built from a
    // count and a value: one code or none.
    for (const bool asFiling : {false, true}) {
        TestRun other;
        other.context.setOption(Option::vytValidation, asFiling);
        // Passed as a pointer, so info is created outside the loop and outlives both runs.
        other.context.setTaxonomyInfo(&info);
        InstanceReader().read(*other.parse(payload).getOwnerDocument(), other.context);
        EXPECT_EQ(other.sink.codes(), std::vector<std::string>(asFiling ? 1 : 0, "170155117"));
    }
}

TEST_F(ReadingInstances, AttachesFootnotesToTheirFacts) {
    const Instance& model =
        read(fact('A', "id='A'") + fact('B', "id='B'") +
             footnoteLink(loc("A", "") + footnote("N") + "<link:footnoteArc xlink:from='A' xlink:to='N'/>"));
    EXPECT_EQ(namesOf(model.getTopLevelFacts()[0]->getFootnotes()), "N");
    EXPECT_THAT(model.getTopLevelFacts()[1]->getFootnotes(), IsEmpty());
}

TEST_F(ReadingInstances, SurvivesDeepNesting) {
    // Deep enough that one recursion per level could exhaust the stack, both while reading and
    // during the walk.
    constexpr std::size_t depth = 20'000;
    run.logger.threshold = RecordingLogger::Level::off;
    std::string nested;
    // The first half of the rounds opens tuples and the second half closes them.
    for (std::size_t i = 0; i < 2 * depth; ++i)
        nested += i < depth ? "<t:T>" : "</t:T>";
    Trail trail;
    read(nested).acceptAll(trail, run.context);
    // The count is clear because the word instance in the trail has no capital T.
    EXPECT_EQ(std::ranges::count(trail.text, 'T'), depth);
}

TEST_F(ReadingInstances, TakesFactsThatAreAddedOrChangedLater) {
    Instance& model = read(xbrlContext() + xbrlUnit() + nil('A') + "<x/>");
    Fact& filled = model.edit(*model.getTopLevelFacts()[0]);
    // Asking a nil fact for its value is an error. Setting a value, as below, also takes xsi:nil
    // off the element.
    EXPECT_THAT([&] { filled.getValue(); },
                ThrowsMessage<std::runtime_error>(StartsWith("Wertabruf fuer nil-Fakt 'A'")));
    filled.setDecimalsTwo();
    filled.setValue(u"12.00");
    EXPECT_EQ(filled.getNumber(filled).toString(), "12");
    filled.setValue(u"123.456");
    // Rounds by the decimals that were set: 123.456 with two places gives 123.46, whereas
    // getNumber above applies to the value as written.
    EXPECT_EQ(filled.getRoundedNumber(filled).toString(), "123.46");
    EXPECT_EQ(attributeOf(*filled.getElement(), u"decimals"), u"2");
    EXPECT_EQ(attributeOf(*filled.getElement(), ns::xsi, u"nil"), u"");

    // The element comes from a document of its own, yet its references c and u are looked up in
    // model.
    const Fact& added = InstanceReader::createFact(*run.parse(instance(amount('B', "1"))).getLastElementChild(), model,
                                                   run.context, (*this)['B']);
    // References are resolved before indexing, as the index files a fact under its context and
    // unit.
    model.resolveFactReferences();
    model.indexFact(added);
    EXPECT_EQ(model.getFactsOfSameContextAndUnit(filled).findFirst(nameOf('B')), &added);
    EXPECT_EQ(model.getContext(u"c")->getFacts().findFirst(nameOf('B')), &added);
}

TEST_F(ReadingInstances, OrdersPeriodsByKindAndDates) {
    // The ids 1 to 4 follow the expected order: instants before durations, durations by their
    // dates, forever last.
    const Instance& model =
        read(xbrlContext({.id = "1"}) + xbrlContext({.id = "1Z", .period = instant("2020-12-31Z")}) +
             xbrlContext({.id = "2", .period = duration("2019-01-01", "2019-06-30")}) +
             xbrlContext({.id = "3", .period = duration("2019-01-01", "2019-12-31")}) +
             xbrlContext({.id = "4", .period = "<xbrli:forever/>"}));
    const auto period = [&](std::u16string_view id) -> const Period& { return *model.getContext(id)->getPeriod(); };
    EXPECT_LT(period(u"1").compare(period(u"2")), 0);
    EXPECT_LT(period(u"2").compare(period(u"3")), 0);
    EXPECT_GT(period(u"4").compare(period(u"3")), 0);
    // There are two notions of equality: equals accepts the instant with and without the time zone
    // Z, isEqual tells them apart.
    EXPECT_TRUE(period(u"1").equals(period(u"1Z")));
    EXPECT_FALSE(period(u"1").isEqual(period(u"1Z")));
    EXPECT_THAT([&] { period(u"2").getInstant(); },
                ThrowsMessage<std::runtime_error>(EndsWith("getInstant() bei periodType = duration")));
}

TEST_F(ReadingInstances, ResolvesMeasuresWithoutAPrefixOnlyInTheNamespacesOfMeasures) {
    const auto unitIn = [](std::string_view id, std::u16string_view uri) {
        return logText("<xbrli:unit id='", id, "' xmlns='", uri, "'><xbrli:measure>EUR</xbrli:measure></xbrli:unit>");
    };
    // The unit u names EUR twice with a prefix, and iso names it once without; they still count as
    // equal. In x the default namespace is not one for measures, so the name stays without a
    // namespace.
    const Instance& model =
        read(xbrlUnit("u", "iso4217:EUR iso4217:EUR") + unitIn("iso", ns::iso4217) + unitIn("x", u"urn:x"));
    EXPECT_TRUE(model.getUnit(u"u")->isEqual(*model.getUnit(u"iso")));
    EXPECT_THAT(model.getUnit(u"x")->getMeasures(), ElementsAre(QualifiedName(u"", u"EUR")));
}

} // namespace
} // namespace tarmeko_7_43::test
