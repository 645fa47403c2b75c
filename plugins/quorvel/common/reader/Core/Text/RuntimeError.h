#pragma once

#include "reader/Core/Text/Unicode.h"

#include <concepts>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tarmeko_7_43 {

/// Collects the message of a failure of the reader's own machinery. What is thrown is toException(), never the builder.
class RuntimeError {
public:
    enum class Echo { no, toStandardError };

    explicit RuntimeError(std::string_view text = {}) : m_message(text) {}

    RuntimeError& operator<<(std::string_view text) {
        m_message += text;
        return *this;
    }
    RuntimeError& operator<<(std::u16string_view text) { return *this << toUtf8(text); }
    RuntimeError& operator<<(const char16_t* textOrNull) { return *this << toView(textOrNull); }
    RuntimeError& operator<<(char character) { return *this << std::string_view(&character, 1); }
    RuntimeError& operator<<(std::integral auto number) { return *this << std::to_string(number); }

    [[nodiscard]] std::runtime_error toException(Echo echo = Echo::no) const;

private:
    std::string m_message;
};

/// The short form: `throw runtimeError("Unbekannte System Id '", id, "'.");`
template <typename... Parts>
[[nodiscard]] std::runtime_error runtimeError(const Parts&... parts) {
    return (RuntimeError() << ... << parts).toException();
}

} // namespace tarmeko_7_43
