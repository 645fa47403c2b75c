#pragma once

#include "vexo/IProcessingRequest.h"
#include "vexoorx2/payload/ORXDaten.h"
#include "vexoorx2/result/VorgangsErgebnis.h"

#include <typeinfo>

namespace vexo::orx2 {

/// One piece of the processing of a request. It adds its findings to `ergebnis`, and reports an expected failure with
/// an error line and its code. Exceptions pass through a chain of steps to its caller.
template <typename... Subject>
class Step {
public:
    virtual ~Step() = default;

    virtual ResultCode process(Subject&..., const RequestContext& kontext, VorgangsErgebnis& ergebnis) = 0;

    /// How many steps of the class that `typeid` names so are in this one, itself included.
    virtual std::uint32_t countSteps(std::string_view className) const {
        return className == typeid(*this).name() ? 1 : 0;
    }
};

/// A step on a request as a whole.
using IProcessingStep = Step<iface::IProcessingRequest>;

/// A step on one payload block.
using INutzdatenProcessingStep = Step<const iface::IProcessingOptions, const ORXDaten>;

} // namespace vexo::orx2
