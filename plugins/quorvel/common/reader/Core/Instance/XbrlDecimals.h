#pragma once

#include <cstdint>
#include <string_view>

namespace tarmeko_7_43 {

/// The value of a `decimals` or `precision` attribute: absent, "INF" or an integer.
class XbrlDecimals {
public:
    /// Throws `std::runtime_error` for a character that no integer has, and `xercesc::XMLException` for any other
    /// text that is none of 32 bits.
    void parse(std::u16string_view text);
    void setValue(std::int32_t value);

    bool isSet() const { return m_state != State::absent; }
    /// Throws `std::runtime_error` if the attribute is absent.
    bool isINF() const;
    /// Throws `std::runtime_error` if the attribute is absent or "INF".
    std::int32_t getValue() const;

private:
    enum class State { absent, infinite, finite };

    State m_state = State::absent;
    std::int32_t m_value = 0;
};

} // namespace tarmeko_7_43
