// Runs the cases of a conformance suite through the reader. Prints one line a case: its id, "valid" or "invalid", and
// the codes of its findings. The reasons go to standard error.

#include "reader/Archive/Archive.h"
#include "reader/Core/Discovery/TaxonomyCache.h"
#include "reader/Core/Text/TarmekoException.h"
#include "reader/Core/Text/Unicode.h"
#include "reader/TarmekoReaderImpl.h"
#include "tests/conformance/ConformanceCase.h"
#include "tests/plugins/quorvel/common/reader/support/Recorders.h"
#include "tools/packing/Packer.h"

#include <iostream>
#include <set>
#include <span>

namespace tarmeko_7_43::test {
namespace {

using std::filesystem::path;

/// The archive knows documents by their file name, so of two with one name the first stays.
Archive packDocuments(const ConformanceCase& testCase, std::span<const path> baseSchemas) {
    // The order settles who wins when files share a name: the entry, then the documents of the
    // case, then the base schemas. A case that brings its own copy of a base schema is therefore
    // read with that copy.
    std::vector<path> files{testCase.entry};
    files.insert(files.end(), testCase.documents.begin(), testCase.documents.end());
    files.insert(files.end(), baseSchemas.begin(), baseSchemas.end());

    vexo::packing::Packer packer;
    std::set<path> names;
    for (const path& file : files)
        if (names.insert(file.filename()).second)
            packer.addFile(file.string());

    Archive archive;
    archive.readBuffer(packer.pack(), /*buildPool=*/true);
    if (!archive.getGrammarPool())
        throw std::runtime_error("the schemas do not compile");
    return archive;
}

RunResult readEntry(const ConformanceCase& testCase, const Archive& archive, PruefErgebnis& results) {
    // The entry is looked up by its bare file name, without the folder, because the archive holds
    // it under that name.
    const std::u16string name = toUtf16(testCase.entry.filename().string());
    const std::string_view entry = archive.getBySystemId(name).view();

    // A new cache for each case keeps its concepts from meeting those of the case before, as
    // duplicates are rejected.
    TaxonomyCache cache(/*rejectDuplicateConcepts=*/true);
    TarmekoReaderImpl reader(
        cache, {.validateOnly = false, .vytValidation = false, .entrySystemId = name, .archive = &archive});
    return testCase.isInstance ? reader.read(entry, nullptr, nullptr, results, nullptr, nullptr)
                               : reader.readTaxonomy(entry, results, nullptr);
}

// A case is valid when the run ends clean. An exception makes it invalid and puts its reason on
// standard error, while findings recorded before it stay in the results.
bool isValid(const ConformanceCase& testCase, std::span<const path> baseSchemas, PruefErgebnis& results) {
    try {
        // The temporary archive lives until the end of this expression, so it outlasts the reading
        // that refers to it.
        return readEntry(testCase, packDocuments(testCase, baseSchemas), results) == RunResult::clean;
    } catch (const TarmekoException& failure) {
        std::cerr << testCase.id << ": " << failure.getMessage() << '\n';
    } catch (const std::exception& failure) {
        std::cerr << testCase.id << ": " << failure.what() << '\n';
    } catch (...) {
        // Xerces exceptions do not derive from std::exception, so they arrive here.
        std::cerr << testCase.id << ": an exception of the XML parser\n";
    }
    return false;
}

void runCase(const ConformanceCase& testCase, std::span<const path> baseSchemas) {
    RecordingSink sink;
    // Must come before the loop, since the run is what fills the sink.
    const bool valid = isValid(testCase, baseSchemas, sink);

    std::string codes;
    for (const Finding& finding : sink.findings) {
        // Two findings a and b give "a,b"; a code that occurs twice is listed twice.
        codes += (codes.empty() ? "" : ",") + finding.code;
        std::cerr << testCase.id << ": " << finding << '\n';
    }
    std::cout << testCase.id << '\t' << (valid ? "valid" : "invalid") << '\t' << (codes.empty() ? "-" : codes)
              << std::endl;
}

} // namespace
} // namespace tarmeko_7_43::test

// Returns 0 once the cases have run, however many are invalid, and does not compare them with the
// expected results. Status 2 stands for a wrong call or a table that cannot be read.
int main(int argc, char* argv[]) {
    using namespace tarmeko_7_43::test;

    if (argc < 2) {
        std::cerr << "usage: xbrl-conformance CASES.tsv [SCHEMA...]\n"
                     "Each SCHEMA takes the place of the bundled one of its name.\n";
        return 2;
    }
    try {
        const vexo::XercesGuard xerces; // Started once, and not for each case.
        const std::vector<path> baseSchemas(argv + 2, argv + argc);
        for (const ConformanceCase& testCase : readCases(argv[1]))
            runCase(testCase, baseSchemas);
    } catch (const std::exception& failure) {
        std::cerr << "xbrl-conformance: " << failure.what() << '\n';
        return 2;
    }
}
