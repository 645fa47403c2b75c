// Hands any bytes to the loaded plug-in as a filing. It must answer, and with a document that a host can read.

#include "fuzz/LineMutator.h"
#include "tests/robustness/support/LoadedPlugin.h"

#include <algorithm>
#include <cstdlib>

namespace {

/// Loaded before the first input, because libFuzzer counts the instrumented libraries when it starts.
const vexo::test::LoadedPlugin& plugin() {
    static const vexo::test::LoadedPlugin loaded;
    return loaded;
}

} // namespace

extern "C" {

std::size_t LLVMFuzzerMutate(char* data, std::size_t size, std::size_t maxSize);

int LLVMFuzzerInitialize(int*, char***) {
    plugin();
    return 0;
}

/// A filing whose schema references are no known combination is refused only after the taxonomy that they name has
/// been built for it alone, which takes as long as a dozen other checks. Its offspring could explore no more than that
/// build and the first, light parse, so it is checked but not kept in the corpus.
int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    const auto outcome = plugin().check({data, size});
    const auto findings = outcome.findings();
    if (findings.empty() && outcome.code == vexo::ResultCode::errorsFound)
        std::abort();
    constexpr std::string_view unsupportedSchemaRefs = "170125078";
    const bool refused =
        std::ranges::any_of(findings, [&](const auto& finding) { return finding.code == unsupportedSchemaRefs; });
    return refused ? -1 : 0;
}

std::size_t LLVMFuzzerCustomMutator(char* data, std::size_t size, std::size_t maxSize, unsigned seed) {
    constexpr unsigned oneIn = 4; // Most mutations of bytes end at the XML parser.
    if (seed % oneIn == 0)
        return LLVMFuzzerMutate(data, size, maxSize);
    return vexo::fuzz::mutateLines({data, size}, seed).copy(data, maxSize);
}

} // extern "C"
