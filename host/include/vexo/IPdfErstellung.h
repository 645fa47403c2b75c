#pragma once

#include "vexo/IDataProcessingInfo.h"
#include "vexo/IProcessingRequest.h"
#include "vexo/ResultCode.h"

#include <string>

namespace vexo::print2 {
class ObjectFactory;
}

namespace vexo::plugin2::iface {

class IPrintDaten;

/// The host's print engine.
class VEXO_API IPdfErstellung {
public:
    /// Prints one payload block from the template `pageDescription` into the file that `daten` names. The plug-in's
    /// classes that the template refers to come from `factory`. `outputBuffer` and `engineFlag` mean what the engine
    /// says they do; a plug-in passes null and false.
    virtual ResultCode erstellePdf(IProcessingRequest& request, IPrintDaten& daten,
                                   const print2::ObjectFactory& factory, const PluginParameters& processingInfo,
                                   const std::string& pageDescription, bool severalBlocks, std::string* outputBuffer,
                                   bool engineFlag) = 0;

protected:
    ~IPdfErstellung() = default;
};

} // namespace vexo::plugin2::iface
