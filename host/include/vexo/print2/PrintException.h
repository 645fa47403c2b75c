#pragma once

#include "vexo/Export.h"

#include <cstdint>
#include <source_location>
#include <stdexcept>
#include <string>

namespace vexo::print2 {

/// Ends a print. The engine logs it and answers with a failure.
class VEXO_API PrintException : public std::runtime_error {
public:
    PrintException(const std::string& message, const std::string& sourceFile, std::uint32_t line)
        : std::runtime_error(message), m_origin(sourceFile + ':' + std::to_string(line)) {}

    explicit PrintException(const std::string& message, std::source_location origin = std::source_location::current())
        : PrintException(message, origin.file_name(), origin.line()) {}

    std::string getMessage() const { return what(); }
    /// Where it was thrown, as "file:line".
    const std::string& getExceptionStack() const { return m_origin; }

private:
    std::string m_origin;
};

} // namespace vexo::print2
