#pragma once

#include <compare>
#include <memory>
#include <string_view>

namespace tarmeko_7_43 {

class LogRecord;

/// What decimals and ratios share: an exact value of any size, which may be marked invalid because its text could not
/// be read. Whatever is computed from an invalid number is invalid too.
///
/// Numbers are values. Copies are cheap, and may be read from any thread.
class VytNumber {
public:
    /// Stands for an invalid number in findings and log lines.
    static constexpr std::string_view invalidText = "Ungueltiger Wert";

    bool isValid() const { return m_valid; }
    void setInvalid() { m_valid = false; }

    /// These four are false for an invalid number.
    bool isZero() const;
    bool isNegative() const;
    bool isPositive() const;
    bool isOne() const;

    /// Compares the held values, whether valid or not.
    bool isLessThan(const VytNumber& other) const;

    /// Valid numbers order by value. Invalid ones come after them, and equal each other.
    std::weak_ordering operator<=>(const VytNumber& other) const;
    bool operator==(const VytNumber& other) const { return (*this <=> other) == 0; }

    /// The arbitrary-precision rational behind a number; opaque outside this folder.
    struct Value;

protected:
    /// Zero.
    VytNumber() = default;

    const Value& getValue() const;
    void setValue(Value value);

    /// Makes this number invalid if the operand is. True if there is something left to compute.
    bool staysValidWith(const VytNumber& operand);

private:
    std::shared_ptr<const Value> m_value; ///< Null is zero.
    bool m_valid = true;
};

} // namespace tarmeko_7_43
