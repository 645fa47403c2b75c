#pragma once

#include "vexo/INutzdaten.h"
#include "vexo/IProcessingOptions.h"

#include <memory>
#include <string_view>

namespace vexo::plugin2::iface {

/// One filing on its way through a data-processing service.
class VEXO_API IProcessingRequest {
public:
    /// The envelope with the filing, as bytes. Valid as long as the request.
    virtual std::string_view getInputData() const = 0;

    virtual IProcessingOptions& getProcessingOptions() = 0;

    /// Null until the filing has been read.
    virtual INutzdaten* getNutzdaten() = 0;

    /// The payload is the plug-in's code, so the request must go before the plug-in is unloaded.
    virtual void setNutzdaten(std::unique_ptr<INutzdaten> nutzdaten) = 0;

protected:
    ~IProcessingRequest() = default;
};

} // namespace vexo::plugin2::iface
