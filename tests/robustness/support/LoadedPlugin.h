#pragma once

#include "host/api/TaxOfficeRegister.h"
#include "host/cli/Documents.h"
#include "host/cli/Submission.h"

namespace vexo::test {

/// What a host gets back for a filing.
struct Outcome {
    ResultCode code;
    std::string resultDocument;

    /// Throws std::runtime_error if the document is not well-formed.
    std::vector<host::Finding> findings() const { return host::readFindings(resultDocument); }
};

/// The plug-in as it was built, with what a host needs to hand it a filing. Safe to call from any thread.
class LoadedPlugin {
public:
    /// A real case. With a file name, it asks for a preview to be printed there.
    host::Submission submit(std::string filing, std::string pdfFile = {}) const;
    Outcome check(std::string filing) const;

private:
    host::TaxOfficeRegister m_taxOffices;
    host::Plugin m_plugin;
};

} // namespace vexo::test
