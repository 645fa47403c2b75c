#pragma once

#include "vexo/IPluginService.h"

#include <string>

namespace vexo::plugin2::iface {

/// Hands out the schemas of a data kind, for a host that validates payloads itself. False means that there is none.
class VEXO_API ISchemaResolverService : public IPluginService {
public:
    virtual bool resolveSchema(const std::string& targetNamespace, std::string& schema) const = 0;
    virtual bool resolveSchema2(const std::string& systemId, std::string& schema) const = 0;
    virtual bool getSchemaText(std::string& schema) const = 0;
    virtual std::string getSchemaName() const = 0;

    /// A remark for the user on how this data kind is validated.
    virtual std::string getHinweis() const = 0;
};

} // namespace vexo::plugin2::iface
