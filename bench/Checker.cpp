/*
 * Each run makes its own submission on the shared plug-in, context and tax office register, and a
 * result code that cannot continue leaves as an exception.
 */
#include "bench/Checker.h"

#include "host/cli/Submission.h"
#include "host/cli/Verdict.h"
#include "vexo/SettingKeys.h"

namespace vexo::bench {

Checker::Checker() : m_plugin(QUORVEL_GROWN_PLUGIN) {
    // The largest 32-bit count, so that maxErrors does not cut short a filing with thousands of
    // findings.
    m_context.settings.set(settings::maxErrors, std::to_string(std::numeric_limits<std::int32_t>::max()));
}

std::string Checker::run(std::string filing) const {
    host::ProcessingOptions options;
    options.testmerker = "000000000";
    options.unterfallart = "Bilanz_6.6";

    host::Submission submission(m_plugin, m_context, m_taxOffices, std::move(filing), options);
    if (const ResultCode code = submission.check(); !canContinue(code))
        throw std::runtime_error(host::describe(code));
    return submission.resultDocument();
}

} // namespace vexo::bench
