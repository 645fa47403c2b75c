/*
 * Checks that runs sharing one TaxonomyCache build a taxonomy once, wait for a build in progress
 * and go on when it fails. The thread tests release their runs together so that they compete for
 * the same entry, and a beforePublishing hook counts the builds or makes them fail. The
 * EntryPoints tests then check which references in an instance are recognised as a known entry
 * point and may use the cache under vytValidation.
 */
#include "reader/Core/TaxonomyInfo/TaxonomyInfo.h"
#include "reader/Core/Text/StandardUris.h"
#include "reader/Core/Text/TarmekoException.h"
#include "tests/plugins/quorvel/common/reader/Core/Discovery/support/DiscoveryRun.h"

#include <atomic>
#include <latch>
#include <thread>

namespace tarmeko_7_43::test {
namespace {

using namespace testing;

constexpr int threadCount = 4;

// Returns after all the work is done: the vector is destroyed before the latch and joins its
// threads. The work may therefore refer to local variables of the caller.
void onAllThreadsAtOnce(const auto& work) {
    std::latch start(threadCount);
    std::vector<std::jthread> threads;
    // The index is captured by value because the loop goes on counting while the threads run.
    for (int i = 0; i < threadCount; ++i)
        threads.emplace_back([&, i] {
            start.arrive_and_wait();
            work(i);
        });
}

TEST(TaxonomyCache, ThreadsShareOneBuildAndItsAnnex) {
    Shared shared({{"t.xsd", schema(item("A"))}});
    std::atomic<int> builds = 0;
    const int* annexes[threadCount] = {};
    onAllThreadsAtOnce([&](int i) {
        DiscoveryRun run(shared);
        run.discovery.beforePublishing([&](Taxonomy& taxonomy, auto&) { taxonomy.getAnnex().emplace<int>(++builds); });
        // A failed ASSERT leaves just this lambda. The slot then stays null, which Pointee rejects
        // below.
        ASSERT_TRUE(run.discover());
        annexes[i] = run.taxonomy().getAnnex().find<int>();
    });
    EXPECT_EQ(builds, 1);
    // The runs are gone by now, but the cache in `shared` still holds the taxonomy with its annex.
    EXPECT_THAT(annexes, Each(AllOf(Eq(annexes[0]), Pointee(1))));
}

TEST(TaxonomyCache, NoThreadIsLeftWaitingForABuildThatFails) {
    Shared shared({{"t.xsd", schema("", linkbaseRef("nix.xml"))}});
    // A waiter that nobody wakes would block the join of its thread, and the test would hang.
    onAllThreadsAtOnce([&](int) { EXPECT_THROW(DiscoveryRun(shared).discover(), UnsupportedResourceException); });
}

TEST(TaxonomyCache, AWaiterTakesOverWhenTheHookThrowsOrReports) {
    Shared shared({{"t.xsd", schema(item("A"))}});
    std::atomic<int> builds = 0;
    std::atomic<int> successes = 0;
    onAllThreadsAtOnce([&](int) {
        DiscoveryRun run(shared);
        run.discovery.beforePublishing([&](Taxonomy&, ProcessingContext& context) {
            const int build = ++builds;
            if (build == 1)
                throw AbortException();
            if (build == 2)
                report<FehlerKeineInstanz>("", context);
        });
        // An exception that leaves the function of a thread ends the whole program, so it is
        // caught here.
        try {
            successes += run.discover();
        } catch (const AbortException&) {
        }
    });
    // Build 1 throws, build 2 reports an error and build 3 succeeds. The fourth thread is served
    // the result of build 3, which makes two successes.
    EXPECT_EQ(builds, 3);
    EXPECT_EQ(successes, 2);
}

class EntryPoints : public Test {
protected:
    static std::string emptySchema(std::string_view name) {
        return logText("<schema xmlns='", ns::xsd, "' targetNamespace='urn:", name, "'/>");
    }

    static std::string reference(std::string_view element, std::string_view href) {
        return logText("<", element, " xmlns:x='urn:x' xlink:type='simple' xlink:href='", href, "'/>");
    }

    // The order of these members matters, as the later ones are put together from the earlier
    // ones.
    const std::string gcdFile = "de-gcd-2022-05-02-shell.xsd";
    const std::string gaapFile = "de-gaap-ci-2022-05-02-shell-fiscal.xsd";
    const std::string gcd = logText(vexo::build::taxonomyBase, "de-gcd-2022-05-02/", gcdFile);
    const std::string gaap = logText(vexo::build::taxonomyBase, "de-gaap-ci-2022-05-02/", gaapFile);
    const std::string known = instance(reference("link:schemaRef", gaap), gcd);
    Shared shared{{{gcdFile, emptySchema("gcd")}, {gaapFile, emptySchema("gaap")}}};
};

TEST_F(EntryPoints, AreRecognisedOnceInEitherOrder) {
    DiscoveryRun first(shared, {Option::vytValidation}), second(shared, {Option::vytValidation});
    ASSERT_TRUE(first.discover(known));
    ASSERT_TRUE(second.discover(instance(reference("link:schemaRef", gcd), gaap)));

    EXPECT_FALSE(second.discovery.hasNewTaxonomy());
    EXPECT_EQ(first.context.getTaxonomyInfo().getVersion(), TaxonomyVersion::v6_6);
    EXPECT_EQ(&first.context.getTaxonomyInfo(), &second.context.getTaxonomyInfo());
}

TEST_F(EntryPoints, AnythingElseNeitherEntersTheCacheNorIsServedFromIt) {
    // These differ from `known` in one respect each: the folder of the gaap file, the kind of
    // reference, the namespace of the schemaRef, and two addresses joined into one.
    const std::string others[] = {
        instance(reference("link:schemaRef", "elsewhere/" + gaapFile), gcd),
        instance(reference("link:linkbaseRef", gaap), gcd),
        instance(reference("x:schemaRef", gaap), gcd),
        instance("", gaap + "|" + gcd),
    };
    // In the first pass the others meet an empty cache and must leave it empty, so `known` is
    // still built. In the second they must not be given the cached `known`.
    for (const bool cacheWasEmpty : {true, false}) {
        for (const std::string& payload : others) {
            DiscoveryRun run(shared, {Option::vytValidation});
            run.discovery.beforePublishing([](auto&, auto&) { ADD_FAILURE(); });
            run.discover(payload);
            EXPECT_TRUE(run.discovery.hasNewTaxonomy()) << payload;
            EXPECT_TRUE(run.context.getTaxonomyInfo().isDefault()) << payload;
        }
        DiscoveryRun run(shared, {Option::vytValidation});
        EXPECT_TRUE(run.discover(known));
        EXPECT_EQ(run.discovery.hasNewTaxonomy(), cacheWasEmpty);
    }
}

} // namespace
} // namespace tarmeko_7_43::test
