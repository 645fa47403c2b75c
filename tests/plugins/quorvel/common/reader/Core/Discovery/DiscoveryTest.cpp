/*
 * Sends payloads and single taxonomy documents through the discovery and checks the findings,
 * exceptions, log lines and the taxonomy that result. Tests about payloads go through
 * DiscoveryRun::discover, others call discoverTaxonomy with a document and its URI. Broken input
 * shows up either as a finding in the sink or as an exception that carries the position of the
 * reference, and the tests fix which of the two applies. Where several runs use one Shared, the
 * later ones also show what the cache made of the earlier ones.
 */
#include "reader/Core/Taxonomy/Linkbase.h"
#include "reader/Core/Text/StandardUris.h"
#include "reader/Core/Text/TarmekoException.h"
#include "tests/plugins/quorvel/common/reader/Core/Discovery/support/DiscoveryRun.h"

namespace tarmeko_7_43::test {
namespace {

using namespace testing;

const Files oneItem{{"t.xsd", schema(item("A"))}};

// Returns a copy of the caught exception, so that a test can check several of its properties.
// Other exception types pass through. The logic_error is thrown outside the try block, so it
// cannot be taken for the expected exception.
template <class Exception>
Exception thrownBy(const auto& action) {
    try {
        action();
    } catch (const Exception& exception) {
        return exception;
    }
    throw std::logic_error("nothing was thrown");
}

TEST(Discovery, ReadsEachFileNameOnceAndSettlesForwardReferences) {
    // T refers to t:B, which t.xsd does not declare. B arrives later, through the locator in l.xml
    // that points to later.xsd, so the child of T can be settled only after that file is read.
    const std::string tuple = "<element name='T' substitutionGroup='xbrli:tuple'><complexType><sequence>"
                              "<element ref='t:B'/></sequence></complexType></element>";
    // The reference to the undeclared t:B would not compile, hence no grammar pool is built here.
    Shared shared({{"t.xsd", schema(tuple, linkbaseRef("one/l.xml") + linkbaseRef("http://two/l.xml", "urn:other"))},
                   {"later.xsd", schema(item("B"))},
                   {"l.xml", linkbase("<link:labelLink>" + loc("B", "later.xsd") + "</link:labelLink>")}},
                  false);
    DiscoveryRun run(shared);
    run.discovery.discoverTaxonomy(u"t.xsd", shared.archive.getBySystemId(u"t.xsd").view(), run.context);

    EXPECT_THAT(run.sink.findings, IsEmpty());
    EXPECT_THAT(run.find(u"T")->getChildren(), ElementsAre(run.find(u"B")));
    ASSERT_THAT(run.taxonomy().getLinkbases(), SizeIs(1));
    EXPECT_TRUE(run.taxonomy().getLinkbases()[0]->hasSeveralRoles());
    EXPECT_THAT(run.taxonomy().getEntrySchemaLocations(), ElementsAre(Pair(testNamespace, u"later.xsd")));
    EXPECT_EQ(run.taxonomy().getDRS(), nullptr);
}

TEST(Discovery, ValidatesThePayloadAgainstEnvelopeAndTaxonomy) {
    Shared shared(oneItem);
    // t:Unknown violates the taxonomy, Fremd the envelope. Each would also accept an empty list,
    // so the check for emptiness has to stand beside it.
    for (const std::string& payload : {envelope(block(instance("<t:Unknown/>"))), envelope("<Fremd/>")}) {
        DiscoveryRun run(shared);
        EXPECT_FALSE(run.discover(payload));
        EXPECT_THAT(run.sink.codes(), AllOf(Not(IsEmpty()), Each("170105000")));
    }
    // The same archive and cache accept the default payload, so the failures above come from the
    // payloads.
    EXPECT_TRUE(DiscoveryRun(shared).discover());
}

TEST(Discovery, CountsTheHoldersThatAreNotEmpty) {
    Shared shared(oneItem);
    DiscoveryRun run(shared);
    // Three of the six holders count: the two blocks with an instance and the one with x. The
    // blank block and the empty Nutzdaten hold no element, and the last Nutzdaten belongs to the
    // foreign namespace urn:x.
    EXPECT_FALSE(run.discover(envelope(block(instance("<a><b/></a>")) + block(" ") + block(instance("", "nix.xsd")) +
                                       block("<x/>") + "<Nutzdaten/><x:Nutzdaten xmlns:x='urn:x'><y/></x:Nutzdaten>")));
    EXPECT_EQ(run.context.getInstanceCount(), 3);
    // With three filled holders no taxonomy is set up. The missing nix.xsd therefore causes
    // neither an exception nor a finding, and a caller learns the reason from the instance count.
    EXPECT_THAT(run.sink.findings, IsEmpty());
    EXPECT_EQ(run.context.getTaxonomy(), nullptr);
}

TEST(Discovery, AMissingFileIsThrownAtItsReference) {
    Shared shared(oneItem);
    const std::string payload = envelope(block("\n\n" + instance("", "dir/nix.xsd#x")));
    const auto failure = thrownBy<UnsupportedResourceException>([&] { DiscoveryRun(shared).discover(payload); });

    EXPECT_EQ(failure.getResourceSystemId(), u"dir/nix.xsd");
    EXPECT_EQ(failure.getBaseUri(), u"Tarmeko Instanz-Dokument");
    EXPECT_EQ(failure.getSystemId(), "Tarmeko Instanz-Dokument");
    EXPECT_EQ(failure.getLine(), 3);
    // The expected column is the one just behind the reference tag. The search text is five
    // characters long, so adding 5 gives the offset after it, and subtracting the offset of the
    // last line break turns that into a column counted from 1.
    EXPECT_EQ(failure.getColumn(), payload.find("#x'/>") + 5 - payload.rfind('\n'));
}

TEST(Discovery, NamesWhatTheArchiveCannotServe) {
    const std::pair<std::string, std::string> cases[] = {
        {"<include schemaLocation='nix.xsd'/>", "URI 'http://a/b/t.xsd' wurde eine nicht unterstützte"},
        {"<include xml:base='../c/' schemaLocation='nix.xsd'/>", "Base URI 'http://a/c/'"},
        {"<include schemaLocation='#part'/>", "angefordert ('part')"},
        {"<import namespace='urn:nix'/>", "targetNamespace 'urn:nix'"},
        {"<import namespace='http://xbrl.org/2006/xbrldi' schemaLocation='nix.xsd'/>", "('nix.xsd')"},
        {"<import namespace='http://xbrl.org/2006/xbrldi'/><link:loc/>", "angefordert ('')"},
    };
    Shared shared({});
    for (const auto& [reference, message] : cases) {
        DiscoveryRun run(shared);
        const auto failure = thrownBy<UnsupportedResourceException>(
            [&] { run.discovery.discoverTaxonomy(u"http://a/b/t.xsd", schema("\n" + reference), run.context); });
        EXPECT_THAT(failure.getMessage(), HasSubstr(message));
        EXPECT_EQ(failure.getLine(), 2);
    }
}

TEST(Discovery, AMalformedDocumentIsThrownAtItsReferenceOrElseAtItsFault) {
    Shared shared(Files{{"bad.xml", "\n\n\n\n<a></b>"}});
    DiscoveryRun run(shared);
    const auto discover = [&](std::string entry) {
        return thrownBy<FatalErrorException>([&] { run.discovery.discoverTaxonomy(u"t.xsd", entry, run.context); });
    };
    const auto referenced = discover(schema("", "\n" + linkbaseRef("bad.xml")));
    EXPECT_EQ(referenced.getSystemId(), "t.xsd");
    EXPECT_EQ(referenced.getLine(), 2);
    // An entry document has no reference leading to it, so the line of the fault itself is given.
    EXPECT_EQ(discover("\n\n<a></b>").getLine(), 3);
}

TEST(Discovery, AFaultyTaxonomyFailsEveryRunAlike) {
    const std::string bareSchema = logText("<schema xmlns='", ns::xsd, "' ");
    const std::pair<std::string, std::string> cases[] = {
        {linkbase(""), "170105064"},
        {schema("", linkbaseRef("xbrldi-2006.xsd")), "170105064"},
        {bareSchema + "><redefine schemaLocation='xbrldi-2006.xsd'/></schema>", "170105012"},
        {bareSchema + "targetNamespace=''/>", "170105016"},
    };
    for (const auto& [document, code] : cases) {
        Shared shared({{"entry.xml", document}});
        // Both runs share one cache. Whether the second one reuses the outcome or works it out
        // again, it has to report the same findings as the first.
        DiscoveryRun first(shared), second(shared);
        EXPECT_FALSE(first.discover(instance("", "entry.xml")));
        EXPECT_FALSE(second.discover(instance("", "entry.xml")));
        // front() needs at least one element, so the test stops here if there is none.
        ASSERT_THAT(first.sink.codes(), Not(IsEmpty()));
        EXPECT_EQ(first.sink.codes().front(), code);
        EXPECT_EQ(first.sink.findings, second.sink.findings);
    }
}

TEST(Discovery, AReferenceToTheWrongKindOfDocumentIsReportedAtTheReference) {
    // In the first case the schemaRef of the instance leads to a linkbase. In the second it
    // correctly leads to a schema, whose linkbaseRef then leads to another schema.
    const std::pair<std::string, std::string> cases[] = {
        {linkbase(""), "schemaRef"},
        {schema("", "\n" + linkbaseRef("xbrldi-2006.xsd")), "linkbaseRef"},
    };
    for (const auto& [document, reference] : cases) {
        Shared shared({{"entry.xml", document}});
        DiscoveryRun run(shared);
        EXPECT_FALSE(run.discover(instance("", "entry.xml")));
        ASSERT_THAT(run.sink.findings, Not(IsEmpty()));
        const Finding& finding = run.sink.findings.front();
        EXPECT_EQ(finding.code, "170105064");
        EXPECT_EQ(finding.field, reference);
        EXPECT_THAT(finding.text, HasSubstr("Mit einer '" + reference + "'-Anweisung"));
        if (reference == "linkbaseRef")
            EXPECT_EQ(finding.line, 2);
        else
            EXPECT_NE(finding.systemId, "entry.xml");
    }
}

TEST(Discovery, NothingOfAPayloadEntersTheTaxonomy) {
    Shared shared(oneItem);
    // nix.xsd is not in the archive, so following the arcroleRef of the instance would make the
    // discovery throw.
    const std::string roleRef = "<link:roleRef xlink:type='simple' xlink:href='t.xsd#r' roleURI='urn:r'/>"
                                "<link:arcroleRef xlink:type='simple' xlink:href='nix.xsd#r' arcroleURI='urn:r'/>";
    const std::string payload =
        envelope("<TransferHeader>" + schema(item("Smuggled")) + "</TransferHeader>" + block(instance(roleRef)));
    // The first pass builds the taxonomy and the second takes it from the cache. In neither may
    // the schema inside the TransferHeader add its item.
    for (const bool built : {true, false}) {
        DiscoveryRun run(shared);
        EXPECT_TRUE(run.discover(payload));
        EXPECT_EQ(run.discovery.hasNewTaxonomy(), built);
        EXPECT_EQ(run.find(u"Smuggled"), nullptr);
    }
}

TEST(Discovery, ALinkbaseRefOfTheInstanceIsPartOfItsTaxonomy) {
    Shared shared({{"t.xsd", schema(item("A"))}, {"l.xml", linkbase("")}});
    // The cache has to tell the two references apart: otherwise the second run would get the
    // taxonomy with l.xml, or the third the one without it.
    for (const bool withLinkbase : {true, false, true}) {
        DiscoveryRun run(shared);
        EXPECT_TRUE(run.discover(instance(withLinkbase ? linkbaseRef("l.xml") : "")));
        EXPECT_EQ(run.taxonomy().hasDocument(u"l.xml"), withLinkbase);
    }
}

TEST(Discovery, ValidateOnlySkipsTheLinkbasesThatNoCheckReads) {
    // The label linkbase is referenced but not in the archive, so a run that tries to read it
    // throws, and a run that succeeds has skipped it.
    Shared shared({{"t.xsd", schema("", linkbaseRef("t-label-en.xml"))}});
    EXPECT_THROW(DiscoveryRun(shared).discover(), UnsupportedResourceException);
    EXPECT_TRUE(DiscoveryRun(shared, {Option::validateOnly}).discover());
}

// A schemaLocation consists of pairs of namespace and location, so the single token 'a' lacks its
// partner.
TEST(Discovery, RefusesAnOddSchemaLocationHintOfALinkbase) {
    Shared shared({});
    DiscoveryRun run(shared);
    run.discovery.getParser().getParser().setDoSchema(false); // Or the parser would refuse it first.
    EXPECT_THAT(
        [&] {
            run.discovery.discoverTaxonomy(u"t.xsd", schema("", "<link:linkbase xsi:schemaLocation='a'/>"),
                                           run.context);
        },
        ThrowsMessage<std::runtime_error>(StartsWith("Ungueltige schemaLocation-Angabe 'a' (URI: t.xsd")));
}

TEST(Discovery, DeclarationsAreClassifiedByTheirSubstitutionGroup) {
    const std::string xl = logText(" xmlns:xl='", ns::xl, "'");
    Shared shared({{"t.xsd", schema(item("A") + "<element name='plain'/>" +
                                    "<element name='part' substitutionGroup='link:part'/>" +
                                    "<element name='myLink' substitutionGroup='xl:extended'" + xl + "/>" +
                                    "<element name='myArc' substitutionGroup='xl:arc'" + xl + "/>")}},
                  false);
    // The link and arc elements are the taxonomy's own. What they are follows from the
    // substitution groups xl:extended and xl:arc in t.xsd, which is reached from this linkbase
    // through the arcroleRef and the locator.
    const std::string links = loc("A") + "<t:myArc xlink:from='A' xlink:to='A' xlink:arcrole='urn:a'/>";
    DiscoveryRun run(shared);
    run.discovery.discoverTaxonomy(
        u"l.xml", linkbase("<link:arcroleRef xlink:href='t.xsd#a'/><myLink xmlns='urn:test'>" + links + "</myLink>"),
        run.context);

    EXPECT_THAT(run.taxonomy().getElementDefinitions(), IsSupersetOf({Key(QualifiedName(testNamespace, u"plain")),
                                                                      Key(QualifiedName(testNamespace, u"part"))}));
    // A declaration whose substitution group is link:part is kept as an element definition but
    // does not become a concept.
    EXPECT_EQ(run.find(u"part"), nullptr);
    EXPECT_THAT(run.taxonomy().getNetworkContainer().getNetworks({testNamespace, u"myLink", {}, {}, u"myArc"}),
                SizeIs(1));
}

TEST(Discovery, TheLastGermanStandardLabelIsAttachedOnRequest) {
    // The text also serves as the xlink:label, so it has to be unique and free of spaces. Its
    // length becomes the order of the arc: 3 for Alt, 6 for Aktiva.
    const auto label = [](std::string_view of, std::string_view lang, std::string_view role, std::string_view text) {
        return logText("<link:label xlink:label='", text, "' xml:lang='", lang, "' xlink:role='", roles::base, role,
                       "'>", text, "</link:label><link:labelArc xlink:arcrole='", arcroles::conceptLabel,
                       "' xlink:from='", of, "' xlink:to='", text, "' order='", text.size(), "'/>");
    };
    // Aktiva comes after Alt both by order and by position. AllAssets has the higher order 9 but
    // is English. B has just a de-DE label and a terse one, and neither is taken as a substitute.
    const std::string labels = loc("A") + loc("B") + label("A", "de", "label", "Alt") +
                               label("A", "de", "label", "Aktiva") + label("A", "en", "label", "AllAssets") +
                               label("B", "de-DE", "label", "Regional") + label("B", "de", "terseLabel", "Kurz");
    const Files files{
        {"t.xsd", schema(item("A") + item("B"), linkbase("<link:labelLink>" + labels + "</link:labelLink>"))}};

    // The runs get a Shared of their own, so the plain run cannot be served the labelled taxonomy
    // from a common cache.
    Shared withLabels(files), without(files);
    DiscoveryRun labelled(withLabels, {Option::withLabels}), plain(without);
    ASSERT_TRUE(labelled.discover() && plain.discover());
    EXPECT_EQ(labelled.find(u"A")->getLabel(), u"Aktiva");
    EXPECT_EQ(labelled.find(u"B")->getLabel(), u"");
    EXPECT_EQ(plain.find(u"A")->getLabel(), u"");
}

TEST(Discovery, ReportsEachQuarterOfFortyDocumentsOnce) {
    Files files;
    std::string references;
    // With 45 linkbases and the schema more than forty documents are read. The steps for 10, 20,
    // 30 and 40 are due, and the surplus must not add a fifth.
    for (int i = 0; i < 45; ++i) {
        files[logText(i, ".xml")] = linkbase("");
        references += linkbaseRef(logText(i, ".xml"));
    }
    files["t.xsd"] = schema("", references);
    Shared shared(files);
    DiscoveryRun first(shared), second(shared);
    ASSERT_TRUE(first.discover() && second.discover());

    using Update = RecordingObserver::Update;
    EXPECT_THAT(first.observer.updates, ElementsAre(Field(&Update::step, 1), Field(&Update::step, 2),
                                                    Field(&Update::step, 3), Field(&Update::step, 4)));
    // The second run takes the taxonomy from the cache and reads no documents, so there is no
    // progress to report.
    EXPECT_THAT(second.observer.updates, IsEmpty());
    EXPECT_THAT(second.logger.lines, IsSupersetOf({"  START - Discovery::discoverUri(uri:=t.xsd)",
                                                   "Dokument 't.xsd' wurde bereits ausgewertet (ignoriert)."}));
}

TEST(Discovery, TheMappingNamesOnlySchemasThatTheArchiveHolds) {
    // The entries use different element names, e with n and l or f with a and b, and still count
    // as pairs of namespace and file. urn:x drops out because nix.xsd is not in the archive, urn:y
    // because it names no file. urn:test is listed without an entry in the mapping, as t.xsd is in
    // the archive.
    Shared shared(
        {{"t.xsd", schema("")},
         {"TarmekoNamespaceMapping.xml", "<m><e><n>urn:x</n><l>nix.xsd</l></e><e><n>urn:y</n></e>"
                                         "<f><a>http://xbrl.org/2006/xbrldi</a><b>xbrldi-2006.xsd</b></f></m>"}});
    DiscoveryRun run(shared);
    EXPECT_TRUE(run.discover(instance("")));
    EXPECT_THAT(run.logger.lines,
                Contains("Fuege folgende Schemata hinzu: http://xbrl.org/2006/xbrldi xbrldi-2006.xsd urn:test t.xsd"));
}

TEST(Discovery, SurvivesAReferenceBelowDeepNesting) {
    std::string opening, closing;
    // A walk that calls itself once per level could exhaust the stack at this depth. The exception
    // about nix.xsd proves that the innermost reference was reached.
    for (int i = 0; i < 20'000; ++i) {
        opening += "<a>";
        closing += "</a>";
    }
    Shared shared({});
    EXPECT_THROW(DiscoveryRun(shared).discover(opening + instance("", "nix.xsd") + closing),
                 UnsupportedResourceException);
}

} // namespace
} // namespace tarmeko_7_43::test
