/*
 * Answers schema queries with fixed refusals and a hint for the user. It looks at no argument and
 * keeps no state of its own.
 */
#pragma once

#include "vexo/ISchemaResolverService.h"
#include "vexoorx2/service/BasePluginService.h"

namespace vexo::tarmeko {

/// Resolves nothing, because reading a filing validates it already.
class SchemaResolverService final : public orx2::BasePluginService<plugin2::iface::ISchemaResolverService> {
public:
    using BasePluginService::BasePluginService;

    // The output string is left as it was, so a caller has to go by the return value.
    bool resolveSchema(const std::string&, std::string&) const override { return false; }
    bool resolveSchema2(const std::string&, std::string&) const override { return false; }

    // Clears the string, so that no earlier text passes for a schema.
    bool getSchemaText(std::string& schema) const override {
        schema.clear();
        return false;
    }

    std::string getSchemaName() const override { return "-"; }

    std::string getHinweis() const override {
        return "Die Verwendung der API-Funktion VexoBearbeiteVorgang beinhaltet fuer Tarmeko implizit "
               "Schemavalidierung.";
    }
};

} // namespace vexo::tarmeko
