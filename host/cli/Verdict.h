#pragma once

#include "host/cli/Documents.h"
#include "vexo/ResultCode.h"

#include <span>

namespace vexo::host {

/// The command's exit status. Of several files the highest counts.
enum class ExitStatus { noErrors = 0, errorsFound = 1, notChecked = 2 };

/// What became of one file.
struct Verdict {
    ExitStatus status;
    std::string text;
};

/// The verdict on a check that ended with `code`. A file that the reader gave up on has errors if the reader says
/// which.
Verdict judge(ResultCode code, std::span<const Finding> findings);

/// The verdict on a file that could not be checked.
Verdict notChecked(std::string_view reason);

/// The host's text for a code, with its number.
std::string describe(ResultCode code);

// One line each, in the form that compilers use and editors understand. A finding without position names its field.
std::string toLine(std::string_view file, const Finding& finding);
std::string toLine(std::string_view file, const Verdict& verdict);

} // namespace vexo::host
