#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarmeko_7_43 {

class Archive;

/// How `TarmekoReaderImpl` reads. The defaults are those for a filing.
struct ReaderSettings {
    /// What the archive lacks is an error, and the filing checks run if `vytValidation` is set too.
    bool filingMode = true;

    // See `Option`.
    std::optional<bool> validateOnly = {}; ///< Follows `filingMode` unless it is given.
    bool vytValidation = true;
    bool dimensionalValidation = true;
    bool withLabels = false;

    /// Writes the payload to "pre.xml" and "post.xml" in the working directory, before and after its processing.
    bool debugDumps = false;

    /// Names the document that is handed in. `readTaxonomy` needs it; a payload has a name by default.
    std::u16string entrySystemId = {};

    /// Must outlive the reader. Without one, each run unpacks the stored archives below: files first, then buffers.
    const Archive* archive = nullptr;
    std::vector<std::string> archivePaths = {};
    std::vector<std::string_view> archiveBuffers = {};
};

} // namespace tarmeko_7_43
