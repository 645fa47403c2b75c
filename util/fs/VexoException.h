#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <utility>

namespace vexo::exception {

/// A failure with a nine-digit result code for the host and a German message.
class VexoException : public std::exception {
public:
    static constexpr std::int32_t generalError = 610001001;
    static constexpr std::int32_t unusableDirectoryOrName = 610001014;
    static constexpr std::int32_t fileAccessError = 610001053;

    VexoException(std::int32_t code, std::string message) : m_code(code), m_message(std::move(message)) {}
    explicit VexoException(std::string message) : VexoException(generalError, std::move(message)) {}

    /// Null is the empty message.
    VexoException(std::int32_t code, const char* message) : m_code(code), m_message(message ? message : "") {}
    explicit VexoException(const char* message) : VexoException(generalError, message) {}

    std::int32_t getCode() const { return m_code; }
    const std::string& getMessage() const { return m_message; }
    const char* what() const noexcept override { return m_message.c_str(); }

private:
    std::int32_t m_code;
    std::string m_message;
};

} // namespace vexo::exception
