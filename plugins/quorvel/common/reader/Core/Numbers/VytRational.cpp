/*
 * Reads a ratio from two texts and keeps it as a reduced fraction. `parseRatio` takes the first
 * word of each text through `readInteger`, collects everything wrong with either side, and sets
 * the value only if there is nothing. The texts of numerator and denominator are those of the
 * reduced fraction, not of the input.
 */
#include "reader/Core/Numbers/VytRational.h"

#include "reader/Core/Numbers/BigNumbers.h"
#include "reader/Core/Text/LogRecord.h"

#include <optional>
#include <stdexcept>

namespace tarmeko_7_43 {
namespace {

constexpr std::string_view unreadable = "interner Fehler bei der Konvertierung der Zeichenkette";
constexpr std::string_view zeroDenominator = "ungueltig";

// What follows the first word is ignored: "  12 34" gives "12". A text that is empty or blank
// gives an empty word.
std::string_view firstWord(std::string_view text) {
    constexpr std::string_view blanks = " \t\n\v\f\r";
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_first_of(blanks));
}

std::optional<BigInteger> readInteger(std::string_view word) {
    const std::string_view digits = word.substr(signLength(word));
    // A sign by itself is refused, as it leaves no digits.
    if (digits.empty() || digits.find_first_not_of(decimalDigits) != std::string_view::npos)
        return std::nullopt;
    return integerFromDigits(digits) * (word.starts_with('-') ? -1 : 1);
}

} // namespace

void VytRational::DefaultInstErrorHandler::handleError(std::string_view literal, std::string_view reason,
                                                       bool isDenominator, const void*) const {
    // The flag picks the German word for the side at fault.
    throw std::runtime_error((isDenominator ? "Nennerangabe '" : "Zaehlerangabe '") + std::string(literal) +
                             "' kann nicht verarbeitet werden: " + std::string(reason));
}

std::vector<VytRational::Fault> VytRational::parseRatio(std::string_view numerator, std::string_view denominator) {
    // Both sides are read before anything is judged, so that one call can report faults in both.
    const std::optional<BigInteger> dividend = readInteger(firstWord(numerator));
    const std::optional<BigInteger> divisor = readInteger(firstWord(denominator));

    std::vector<Fault> faults;
    if (!dividend)
        faults.push_back({.isDenominator = false, .reason = unreadable});
    if (!divisor)
        faults.push_back({.isDenominator = true, .reason = unreadable});
    // An empty denominator gets this fault on top of the unreadable one, "0" gets this one alone,
    // and "abc" just the unreadable one.
    if (divisor ? divisor->is_zero() : firstWord(denominator).empty())
        faults.push_back({.isDenominator = true, .reason = zeroDenominator});

    if (dividend && divisor && faults.empty())
        setValue({BigRational(BigInteger(*dividend * divisor->sign()), BigInteger(abs(*divisor)))});
    else
        setInvalid();
    return faults;
}

VytRational& VytRational::add(const VytRational& other) {
    // Once either operand is invalid, the sum is too, and the held value is no longer updated.
    if (staysValidWith(other))
        setValue({getValue().exact + other.getValue().exact});
    return *this;
}

bool VytRational::isGreaterThanOne() const {
    return isValid() && getValue().exact > 1;
}

bool VytRational::isAtLeastOne() const {
    return isValid() && getValue().exact >= 1;
}

std::string VytRational::getNumeratorText() const {
    // Takes the held value without regard to validity; the log operator below checks that first.
    return BigInteger(numerator(getValue().exact)).str();
}

std::string VytRational::getDenominatorText() const {
    return BigInteger(denominator(getValue().exact)).str();
}

std::string VytRational::toString() const {
    return getNumeratorText() + '/' + getDenominatorText();
}

LogRecord& operator<<(LogRecord& record, const VytRational& number) {
    return number.isValid() ? record << number.toString() : record << VytNumber::invalidText;
}

} // namespace tarmeko_7_43
