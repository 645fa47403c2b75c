/*
 * Builds submissions from fixed options and the loaded plug-in, and reduces a check to its code
 * and result document.
 */
#include "tests/robustness/support/LoadedPlugin.h"

namespace vexo::test {

host::Submission LoadedPlugin::submit(std::string filing, std::string pdfFile) const {
    host::ProcessingOptions options;
    options.testmerker = "000000000";
    options.unterfallart = "Bilanz_6.6";
    // Has to read the name before the move below. Without one, as in check(), no print is
    // requested.
    options.druckGewuenscht = options.vorschau = !pdfFile.empty();
    options.pdfDateiname = std::move(pdfFile);
    return {m_plugin, {}, m_taxOffices, std::move(filing), std::move(options)};
}

Outcome LoadedPlugin::check(std::string filing) const {
    auto submission = submit(std::move(filing));
    const auto code = submission.check();
    return {code, submission.resultDocument()};
}

} // namespace vexo::test
