/*
 * Passes the reader's progress on to the host, whose display is looked up once, on construction.
 */
#include "plugins/quorvel/adapters/VYTReaderStatusObserverImpl.h"

#include "vexoorx2/host/Log.h"

#include <utility>

namespace vexo::tarmeko {

VYTReaderStatusObserverImpl::VYTReaderStatusObserverImpl(const plugin2::iface::IHostContext& context)
    : m_progress(orx2::createHostProgress(context)) {
    if (m_progress)
        show(0);
}

void VYTReaderStatusObserverImpl::statusUpdate(std::uint32_t step, const std::string& text, std::uint16_t percent) {
    if (!m_progress)
        return;
    // The exchange stores the new step while comparing the old one. As `m_lastStep` starts at 0, a
    // first step 0 is not logged.
    if (std::exchange(m_lastStep, step) != step)
        orx2::logInfo("ReaderStatusUpdate: ", text, ' ', percent, '%');
    show(percent);
}

void VYTReaderStatusObserverImpl::show(std::int32_t percent) {
    m_progress->setProgress(plugin2::iface::ProgressPhase::reading, percent, 100);
}

} // namespace vexo::tarmeko
