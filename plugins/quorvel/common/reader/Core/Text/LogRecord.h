#pragma once

#include "reader/Core/Text/Unicode.h"

#include <concepts>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tarmeko_7_43 {

/// Builds one line of the log in UTF-8, whatever the process's locale. It writes nothing itself.
class LogRecord {
public:
    explicit LogRecord(std::string_view start = {});

    LogRecord& operator<<(std::string_view text) { return write(text); }
    LogRecord& operator<<(const char* text) { return write(text); }
    LogRecord& operator<<(std::u16string_view text) { return write(toUtf8(text)); }
    LogRecord& operator<<(const char16_t* textOrNull) { return *this << toView(textOrNull); }
    LogRecord& operator<<(const void* address) { return write(address); }

    template <typename Number>
    requires std::is_arithmetic_v<Number> LogRecord& operator<<(Number number) { return write(number); }

    /// Inserts what `compute` returns, so that a costly operand is worked out only for a line that is written.
    LogRecord& operator<<(const std::invocable auto& compute) { return *this << compute(); }

    /// Callbacks and manipulators such as std::endl reach the stream even inside a section whose condition is false.
    LogRecord& operator<<(const std::invocable<std::ostream&> auto& callback) {
        callback(m_text);
        return *this;
    }
    LogRecord& operator<<(std::ostream& (*manipulator)(std::ostream&));

    LogRecord& setPrecision(int digits);
    /// Two decimals, as for amounts of money.
    LogRecord& setFixedPrecision2();

    /// Opens a section in which texts and numbers are dropped unless its condition, and each one around it, holds.
    LogRecord& pushCondition(bool condition);
    LogRecord& elseCondition() { return setCondition(!m_enabled); }
    LogRecord& setCondition(bool condition);
    LogRecord& popCondition();

    std::string getText() const { return m_text.str(); }
    /// The line behind two blanks for each level of depth.
    std::string getIndentedText(std::size_t depth) const;

private:
    LogRecord& write(const auto& value) {
        if (m_enabled)
            m_text << value;
        return *this;
    }
    bool enabledOutsideSection() const { return m_outerStates.empty() || m_outerStates.back(); }

    std::ostringstream m_text;
    bool m_enabled = true;
    std::vector<bool> m_outerStates;
};

/// The parts as one text, each written as LogRecord writes it.
template <typename... Parts>
std::string logText(const Parts&... parts) {
    LogRecord record;
    return (record << ... << parts).getText();
}

} // namespace tarmeko_7_43
