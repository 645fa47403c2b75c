#pragma once

#include "reader/Core/Numbers/VytNumber.h"

#include <string>
#include <string_view>
#include <vector>

namespace tarmeko_7_43 {

/// An exact fraction, such as a partner's share key.
class VytRational : public VytNumber {
public:
    /// Is told that a numerator or denominator cannot be used. `T` is what the text stands in, such as a fact.
    template <class T>
    class IInstErrorHandler {
    public:
        virtual ~IInstErrorHandler() = default;

        /// May throw. If it returns, the number is invalid.
        virtual void handleError(std::string_view literal, std::string_view reason, bool isDenominator,
                                 const T* origin) const = 0;
    };

    /// Throws `std::runtime_error`.
    class DefaultInstErrorHandler : public IInstErrorHandler<void> {
    public:
        [[noreturn]] void handleError(std::string_view literal, std::string_view reason, bool isDenominator,
                                      const void*) const override;
    };

    class Sum; // In VytRationalSum.h.

    /// Zero.
    VytRational() = default;

    /// Reads the first word of each text as `[+-]digits`. The handler hears of every fault, the numerator's first.
    template <class T>
    VytRational(std::string_view numerator, std::string_view denominator, const IInstErrorHandler<T>& onError,
                const std::type_identity_t<T>* origin) {
        for (const Fault& fault : parseRatio(numerator, denominator))
            onError.handleError(fault.isDenominator ? denominator : numerator, fault.reason, fault.isDenominator,
                                origin);
    }

    /// Reads a fraction, and throws if it is none.
    VytRational(std::string_view numerator, std::string_view denominator)
        : VytRational(numerator, denominator, DefaultInstErrorHandler(), nullptr) {}

    VytRational& add(const VytRational& other);

    /// Both are false for an invalid number.
    bool isGreaterThanOne() const;
    bool isAtLeastOne() const;

    /// In lowest terms, with the sign on the numerator.
    std::string getNumeratorText() const;
    std::string getDenominatorText() const;

    /// Such as "-3/4" or "5/1".
    std::string toString() const;

private:
    struct Fault {
        bool isDenominator;
        std::string_view reason;
    };

    /// Takes the fraction's value, or becomes invalid and says why.
    std::vector<Fault> parseRatio(std::string_view numerator, std::string_view denominator);
};

/// Writes `toString`, or `invalidText`.
LogRecord& operator<<(LogRecord& record, const VytRational& number);

} // namespace tarmeko_7_43
