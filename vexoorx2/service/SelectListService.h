#pragma once

#include "rules/runtime/boundary/IQZValidator.h"
#include "vexo/ISelectListService.h"
#include "vexoorx2/service/BasePluginService.h"

namespace vexo::orx2 {

namespace rules = ombrelrules_45_0;

/// Hands out the values of a rule set's open enumerations.
class SelectListService final : public BasePluginService<iface::ISelectListService> {
public:
    /// The rule set must outlive the service.
    SelectListService(const rules::IQZValidator& validator, std::unique_ptr<iface::IHostContext> context)
        : BasePluginService(std::move(context)), m_meta(*validator.getMeta()) {}

    /// Answers `noSelectList` when it finds none. A field without a name gives `internalFailure`, and the document
    /// lists what was found before it. Meta data of an unexpected type throw boost::bad_any_cast.
    ResultCode getSelectList(const std::string& fieldKey, std::string& document) const override;

private:
    const rules::IMetaDatenartVZApp& m_meta;
};

} // namespace vexo::orx2
