#pragma once

#include "vexo/IMessageCatalog.h"

namespace vexo::host {

/// One sentence for each result code, for the person who files.
class VEXO_API MessageCatalog final : public plugin2::iface::IMessageCatalog {
public:
    std::string getText(ResultCode code) const override;
};

} // namespace vexo::host
