#pragma once

#include "reader/Core/Numbers/VytNumber.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarmeko_7_43 {

/// An exact number with a finite decimal expansion: a fact's value, a sum, an arc's weight or order.
class VytDecimal : public VytNumber {
public:
    /// Is told that a literal cannot be read. `T` is what the literal stands in, such as a fact.
    template <class T>
    class IInstErrorHandler {
    public:
        virtual ~IInstErrorHandler() = default;

        /// May throw. If it returns, the number is invalid.
        virtual void handleError(std::string_view literal, std::string_view reason, const T* origin) const = 0;
    };

    /// Throws `std::runtime_error`.
    class DefaultInstErrorHandler : public IInstErrorHandler<void> {
    public:
        [[noreturn]] void handleError(std::string_view literal, std::string_view reason, const void*) const override;
    };

    /// Zero.
    VytDecimal() = default;
    explicit VytDecimal(std::int64_t integer);

    /// Reads `[+-]digits[.[digits]]`, without blanks or exponent. The empty text is zero; ".5" is no number.
    template <class T>
    VytDecimal(std::string_view literal, const IInstErrorHandler<T>& onError, const std::type_identity_t<T>* origin) {
        if (const auto reason = parseDecimal(literal)) {
            onError.handleError(literal, *reason, origin);
            setInvalid();
        }
    }

    /// Reads a literal, and throws if it is none.
    explicit VytDecimal(std::string_view literal) : VytDecimal(literal, DefaultInstErrorHandler(), nullptr) {}

    VytDecimal& add(const VytDecimal& other);
    VytDecimal& multiply(const VytDecimal& other);
    [[nodiscard]] VytDecimal negate() const;

    friend VytDecimal operator+(VytDecimal a, const VytDecimal& b) { return a.add(b); }
    friend VytDecimal operator-(VytDecimal a, const VytDecimal& b) { return a.add(b.negate()); }
    friend VytDecimal operator*(VytDecimal a, const VytDecimal& b) { return a.multiply(b); }

    /// The fewest places that write the value exactly.
    std::size_t getNumberOfDecimalPlaces() const;

    /// Rounds half away from zero to so many significant digits. An invalid number, or a precision below 1, gives an
    /// unchanged copy.
    [[nodiscard]] VytDecimal roundToPrecision(std::int64_t precision) const;

    /// The shortest exact text of the held value, such as "-0.05" or "1000".
    std::string toString() const;

    /// The text for findings and fields: rounded half away from zero to `places`, but to no fewer than two. A whole
    /// number always ends in ".00", and an invalid one is `invalidText`.
    std::string format(std::size_t places) const;

private:
    /// Takes the literal's value, or says why it has none.
    std::optional<std::string> parseDecimal(std::string_view literal);
};

/// Writes `toString`, or `invalidText`.
LogRecord& operator<<(LogRecord& record, const VytDecimal& number);

} // namespace tarmeko_7_43
