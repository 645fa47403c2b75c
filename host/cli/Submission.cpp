/*
 * Carries one filing through reading, rule processing and printing. The steps share one service
 * and one request, and print expects check to have run on them.
 */
#include "host/cli/Submission.h"

#include "host/api/MessageCatalog.h"

namespace vexo::host {

Submission::Submission(const Plugin& plugin, const HostContext& context,
                       const plugin2::iface::IFinanzamtsdatenService& taxOffices, std::string filing,
                       ProcessingOptions options)
    : m_taxOffices(taxOffices), m_service(plugin.dataProcessingService(context)) {
    m_request.input = std::move(filing);
    m_request.options = std::move(options);
}

ResultCode Submission::check() {
    const auto read = m_service->readData(m_request, m_resultDocument);
    // A reading that cannot continue skips the rules, and its code stands alone.
    if (!canContinue(read))
        return read;

    std::string resultText;
    const auto processed =
        m_service->processData(m_request, m_taxOffices, MessageCatalog(), m_resultDocument, resultText);
    return combineResultCodes(read, processed);
}

ResultCode Submission::print(plugin2::iface::IPdfErstellung& engine) {
    return m_service->preparePrint(m_request, m_taxOffices, engine);
}

} // namespace vexo::host
