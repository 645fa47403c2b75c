#pragma once

#include "vexo/Export.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vexo::plugin2::iface {

/// One occurrence of a field, as the print engine sees it.
class VEXO_API IPrintIdentifier {
public:
    virtual ~IPrintIdentifier() = default;

    /// The field's path.
    virtual const std::string& getName() const = 0;
    /// One index a level, outermost first.
    virtual const std::vector<std::int32_t>& getIndizes() const = 0;
    /// The sub-area, -2 for none.
    virtual std::int32_t getUsb() const = 0;
    /// The field's delivery key.
    virtual const std::string& getDefaultKey() const = 0;
};

} // namespace vexo::plugin2::iface
