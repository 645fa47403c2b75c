/*
 * Runs processing steps against the request, context and result that the fixture holds, and
 * compares their codes, their log lines and the changes they make to the request. A step is built
 * on the spot and handed to `run`, while the payload is built up block by block between the calls,
 * so the order of statements within a test matters. One test nests a chain of steps in a loop over
 * the blocks, to show how a code from the innermost step decides what still runs. The last test
 * works on real files and locks in a temporary folder.
 */
#include "tests/vexoorx2/support/HostedTest.h"
#include "vexoorx2/steps/CheckPrintWriteAccess.h"
#include "vexoorx2/steps/EmpfaengerSteps.h"
#include "vexoorx2/steps/PayloadSteps.h"
#include "vexoorx2/steps/ProcessingSteps.h"

#include <fcntl.h>
#include <sys/file.h>

#include <filesystem>

namespace vexo::orx2 {
namespace {

using namespace testing;
using enum ResultCode;

/// Logs a block's ticket, and answers it as its code.
struct AnswerTicket final : INutzdatenProcessingStep {
    ResultCode process(const iface::IProcessingOptions&, const ORXDaten& block, const RequestContext&,
                       VorgangsErgebnis&) override {
        // The line in the log shows that the step ran for this block, so the log gives the exact
        // order of the calls.
        logInfo(block.getHeaderText());
        return ResultCode{std::stoi(block.getHeaderText())};
    }
};

class Steps : public test::HostedTest {
protected:
    // Taking an rvalue reference lets a test pass a temporary step, such as
    // `run(CheckPrintWriteAccess())`.
    ResultCode run(IProcessingStep&& step) { return step.process(request, kontext, ergebnis); }
};

TEST_F(Steps, RunPastFindingsAndStopAtTheFirstFailure) {
    // The tickets double as result codes: the first lets the run go on, the second ends it, and
    // the block with "0" must never be reached.
    for (const auto* ticket : {"610001002", "610001038", "0"})
        addBlock(ticket);
    recordProgress();
    auto twice = std::make_unique<NutzdatenProcessingSteps>();
    twice->add(std::make_unique<AnswerTicket>());
    twice->add(std::make_unique<AnswerTicket>());
    ProcessingSteps chain("Kette");
    chain.add(std::make_unique<LoopNutzdaten>(std::move(twice)));
    chain.add(std::make_unique<CheckNutzdatenTickets>());

    EXPECT_EQ(chain.process(request, kontext, ergebnis), invalidRecipient);
    // The first block is logged by both inner steps, the second by one, since its code stops the
    // chain at once.
    EXPECT_THAT(log.lines(), ElementsAre("1 Beginne Verarbeitung von Kette", "2 610001002", "2 610001002",
                                         "2 610001038", "1 Beende Verarbeitung von Kette"));
    // There is no 2/3: the second block fails, and the display goes straight to its end.
    EXPECT_THAT(progress, ElementsAre("30 0/3", "30 1/3", "30 3/3"));
    // Counting descends into the loop and its inner chain, but leaves out the chain that is asked.
    EXPECT_EQ(chain.countSteps(typeid(AnswerTicket).name()), 2);
    EXPECT_EQ(chain.countSteps(typeid(LoopNutzdaten).name()), 1);
    EXPECT_EQ(chain.countSteps(typeid(ProcessingSteps).name()), 0);
}

TEST_F(Steps, JudgeTheShapeOfThePayload) {
    // Each call judges the payload as it stands at that moment: missing, empty, then with one, two
    // and three blocks.
    const auto verdicts = [&] { return std::pair(run(NoSammeldatenAllowed()), run(CheckNutzdatenTickets())); };
    EXPECT_THAT(verdicts(), Pair(unexpectedPayload, unexpectedPayload));
    request.payload = std::make_unique<ORXNutzdatenListe>();
    EXPECT_THAT(verdicts(), Pair(internalFailure, internalFailure));
    addBlock("A");
    EXPECT_THAT(verdicts(), Pair(ok, ok));
    // Tickets differ by case, so "A" and "a" are no duplicates; only the second "A" below is one.
    addBlock("a");
    EXPECT_THAT(verdicts(), Pair(collectiveData, ok));
    addBlock("A");
    EXPECT_THAT(verdicts(), Pair(collectiveData, duplicateTicket));
    EXPECT_THAT(log.lines(), Contains("4 Nutzdatenticket A kommt mehrfach vor"));
}

TEST_F(Steps, CheckTheRecipientAndAddressItsLand) {
    struct Case {
        std::string kind;
        std::string recipient;
        ResultCode checked;
        std::string addressed; ///< Empty when that fails.
    };
    auto& block = addBlock();
    // White space around the recipient is ignored, but not around the kind: " F " leaves "9198" as
    // it is. The check is stricter than the addressing, which still finds BY for "91A8".
    for (const auto& [kind, recipient, checked, addressed] : {
             Case{"F", "9198", ok, "BY"},
             Case{"F", "\n 2866 ", ok, "BW"},
             Case{" F ", "9198", ok, "9198"},
             Case{"L", "NW", ok, "NW"},
             Case{"F", "91A8", invalidRecipient, "BY"},
             Case{"F", "1234", invalidRecipient, ""},
             Case{"F", "", invalidRecipient, ""},
         }) {
        SCOPED_TRACE(kind + recipient);
        // Otherwise the recipient of the previous case would remain where addressing fails and
        // leaves the options alone.
        request.options = {};
        block.setEmpfaengerId(kind);
        block.setEmpfaenger(recipient);
        EXPECT_EQ(CheckEmpfaenger().process(request.options, block, kontext, ergebnis), checked);
        EXPECT_EQ(run(AnreichernEmpfaenger()), addressed.empty() ? invalidRecipient : ok);
        EXPECT_EQ(request.options.empfaenger, addressed);
        EXPECT_EQ(request.options.empfaengerId, addressed.empty() ? "" : "L");
    }
}

TEST_F(Steps, MakeSureThatEachPdfCanBeWritten) {
    EXPECT_EQ(run(CheckPrintWriteAccess()), ok);

    // The process number keeps test runs that share a temporary directory apart.
    const auto folder = TempDir() + "quorvel-steps-" + std::to_string(::getpid());
    request.options.druckGewuenscht = true;
    request.options.pdfDateiname = folder + "/%t.pdf";
    addBlock("a");
    auto& second = addBlock("b");
    // The folder does not exist yet, so the first block's file already fails.
    EXPECT_EQ(run(CheckPrintWriteAccess()), pdfNotWritable);
    EXPECT_THAT(log.lines().back(), EndsWith("kann nicht angelegt werden: " + folder + "/a.pdf"));

    std::filesystem::create_directory(folder);
    EXPECT_EQ(run(CheckPrintWriteAccess()), ok);

    // Opens without O_CREAT, so it relies on the run above having left b.pdf behind.
    const int held = ::open((folder + "/b.pdf").c_str(), O_RDONLY);
    // This also catches a failed open, as flock refuses the descriptor -1. A shared lock is enough
    // to keep out an exclusive one, even within the same process.
    ASSERT_EQ(::flock(held, LOCK_SH), 0);
    EXPECT_EQ(run(CheckPrintWriteAccess()), pdfNotWritable);
    EXPECT_THAT(log.lines().back(), EndsWith("kann nicht beschrieben werden: " + folder + "/b.pdf"));
    ::close(held);

    // This ticket would lead out of the folder once it takes the place of %t.
    second.setNutzdatenTicket("../b");
    EXPECT_EQ(run(CheckPrintWriteAccess()), internalFailure);
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace vexo::orx2
