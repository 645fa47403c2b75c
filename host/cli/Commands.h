#pragma once

#include "host/api/TaxOfficeRegister.h"
#include "host/cli/Submission.h"
#include "host/cli/Verdict.h"

#include <iosfwd>

namespace vexo::host {

/// What the commands of `vexo` do. A command reports its own failures, also the plug-in's exceptions.
class Commands {
public:
    struct Options {
        std::filesystem::path plugin = Plugin::defaultPath();
        std::string taxOffices; ///< Empty for the built-in sample.
        std::vector<std::pair<std::string, std::string>> settings;
        bool testCase = false;
        bool xml = false; ///< Write the plug-in's documents as they are.
        bool showProgress = false;
    };

    /// Answers go to `out`, everything else to `err`. Throws std::runtime_error when the plug-in or the tax offices
    /// cannot be loaded.
    Commands(Options options, std::ostream& out, std::ostream& err);

    /// A file that cannot be checked does not stop the others.
    ExitStatus check(const std::vector<std::string>& files);

    /// Checks a filing and, if it has no errors, prints a preview of it. A failure leaves no new file behind.
    ExitStatus print(const std::string& file, const std::string& pdf);

    /// The select list of one field, or all of them for an empty name.
    ExitStatus lists(const std::string& field);

    ExitStatus info();

private:
    HostContext context() const;
    ProcessingOptions taxCase() const;
    Submission submit(const std::string& file, ProcessingOptions taxCase) const;

    /// Checks the submission and writes its findings.
    Verdict check(const std::string& file, Submission& submission);

    /// Runs `work` and writes its verdict, or the verdict that its exception means, under the name `subject`.
    ExitStatus conclude(std::string_view subject, const std::function<Verdict()>& work);

    const Options m_options;
    std::ostream& m_out;
    std::ostream& m_err;
    const TaxOfficeRegister m_taxOffices;
    const Plugin m_plugin;
};

} // namespace vexo::host
