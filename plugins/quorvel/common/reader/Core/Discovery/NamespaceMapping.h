#pragma once

#include "reader/Core/Parser/XmlParser.h"

#include <mutex>
#include <optional>
#include <vector>

namespace tarmeko_7_43 {

/// The schemas that apply to a payload besides those of its taxonomy, as the archive's "TarmekoNamespaceMapping.xml"
/// lists them. The first run that asks reads the document. Safe to call from any thread.
class NamespaceMapping {
public:
    /// Empty if the archive has no such document. Entries whose schema the archive lacks are left out.
    /// A faulty document throws `FatalErrorException`, in every run.
    std::vector<SchemaLocation> getSchemaLocations(XmlParser& parser, ProcessingContext& context);

private:
    std::mutex m_mutex;
    std::optional<std::vector<SchemaLocation>> m_locations;
};

} // namespace tarmeko_7_43
