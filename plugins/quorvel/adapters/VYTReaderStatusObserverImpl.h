#pragma once

#include "reader/Interfaces/ReaderStatusObserver.h"
#include "vexo/IHostContext.h"
#include "vexo/IHostProgress.h"

#include <memory>

namespace vexo::tarmeko {

/// Shows the reader's progress on the host's display, from 0 per cent on, and logs each new step.
/// For a host without a display it does neither.
class VYTReaderStatusObserverImpl final : public tarmeko_7_43::ReaderStatusObserver {
public:
    explicit VYTReaderStatusObserverImpl(const plugin2::iface::IHostContext& context);

    void statusUpdate(std::uint32_t step, const std::string& text, std::uint16_t percent) override;

private:
    void show(std::int32_t percent);

    std::unique_ptr<plugin2::iface::IHostProgress> m_progress;
    std::uint32_t m_lastStep = 0;
};

} // namespace vexo::tarmeko
