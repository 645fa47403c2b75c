/*
 * Converts domain names between Unicode and their ASCII form. `convertDomain` cuts the domain into
 * labels and passes each to `labelToAscii` or `labelToUnicode`, which call the encoder or decoder
 * where needed. Both coders walk through the same sequence of insertions, each stored as one
 * number of variable length, and must adapt the bias identically after each one. Failures travel
 * as `PunycodeException` up to the two outer functions, which turn them into false.
 */
#include "util/text/Punycode.h"

#include "util/text/Case.h"
#include "util/text/Split.h"
#include "util/text/Utf8.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>

namespace vexo::util::utf8str {
namespace {

// Numbers are limited to 32 bits. They are held in 64, so that an overflow can be seen after the fact.
using Number = std::uint64_t;
constexpr Number maxNumber = std::numeric_limits<std::uint32_t>::max();

constexpr std::string_view digits = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr Number base = digits.size();
constexpr Number tMin = 1;
constexpr Number tMax = 26;
constexpr Number skew = 38;
constexpr Number damp = 700;
constexpr Number initialBias = 72;
constexpr char32_t firstNonBasic = 128;
constexpr char delimiter = '-';

bool isBasic(char32_t codePoint) {
    return codePoint < firstNonBasic;
}

/// A digit below this value is the last one of its number.
Number threshold(Number k, Number bias) {
    // Testing `k <= bias` first keeps the unsigned subtraction from wrapping around. The result
    // lies between `tMin` and `tMax`.
    return k <= bias ? tMin : std::min(k - bias, tMax);
}

// Derives the bias for the next number from the size of the last one. The count must be at least
// 1, which both callers ensure by adding 1. A first delta of 745 with 6 code points becomes 745 /
// 700 = 1, then 1 + 1 / 6 = 1, and gives the bias 36 * 1 / 39 = 0.
Number adaptBias(Number delta, Number codePointCount, bool isFirst) {
    delta /= isFirst ? damp : 2;
    delta += delta / codePointCount;
    Number k = 0;
    for (; delta > (base - tMin) * tMax / 2; k += base)
        delta /= base - tMin;
    return k + (base - tMin + 1) * delta / (delta + skew);
}

void appendNumber(std::string& output, Number value, Number bias) {
    if (value > maxNumber)
        throw PunycodeException("Punycode encoding: Overflow");
    // Writes the least significant digit first. With bias 72, 745 gives the thresholds 1, 1 and 26
    // and the digits 10, 21 and 0, hence "kva".
    for (Number k = base;; k += base) {
        const Number t = threshold(k, bias);
        if (value < t)
            break;
        output += digits[t + (value - t) % (base - t)];
        value = (value - t) / (base - t);
    }
    output += digits[value];
}

Number decodedAtMost(Number limit, Number value) {
    if (value > limit)
        throw PunycodeException("Punycode decoding: Overflow");
    return value;
}

Number takeDigit(std::string_view& input) {
    // The zero byte is not among the digits, so a number that breaks off ends in the exception
    // below.
    const char digit = input.empty() ? '\0' : input.front();
    const std::size_t value = digits.find(digit >= 'A' && digit <= 'Z' ? static_cast<char>(digit - 'A' + 'a') : digit);
    if (value == npos)
        throw PunycodeException("Punycode decoding: Invalid source string");
    input.remove_prefix(1);
    return value;
}

Number takeNumber(std::string_view& input, Number bias) {
    Number value = 0;
    Number weight = 1;
    for (Number k = base;; k += base) {
        const Number digit = takeDigit(input);
        // Checking at each step keeps both factors within 32 bits, so the 64-bit arithmetic itself
        // cannot overflow.
        value = decodedAtMost(maxNumber, value + digit * weight);
        const Number t = threshold(k, bias);
        if (digit < t)
            return value;
        weight = decodedAtMost(maxNumber, weight * (base - t));
    }
}

std::u32string takeBasicCodePoints(std::string_view& input) {
    // The last delimiter counts, because the basic characters may contain hyphens themselves while
    // the digits cannot.
    const std::size_t end = input.rfind(delimiter);
    if (end == npos)
        return {};
    const std::string_view basic = input.substr(0, end);
    if (!std::ranges::all_of(basic, isBasic))
        throw PunycodeException("Punycode decoding: Non-basic code points in source string");
    input.remove_prefix(end + 1);
    return {basic.begin(), basic.end()};
}

} // namespace

std::string punycodeEncode(std::u32string_view codePoints) {
    std::string output;
    // Sorted and free of duplicates: the code points are handled in ascending order, and a
    // repeated one is dealt with within a single round.
    std::set<char32_t> nonBasic;
    for (const char32_t codePoint : codePoints) {
        if (isBasic(codePoint))
            output += static_cast<char>(codePoint);
        else
            nonBasic.insert(codePoint);
    }
    const Number basicCount = output.size();
    if (basicCount > 0)
        output += delimiter;

    Number handled = basicCount;
    Number n = firstNonBasic;
    Number delta = 0;
    Number bias = initialBias;
    for (const char32_t next : nonBasic) {
        // Skips the values between `n` and `next`, each of which stands for one round over all
        // insertion places. For "bücher" this is (252 - 128) * 6 = 744, and the "b" before the "ü"
        // makes it 745.
        delta += (next - n) * (handled + 1);
        for (const char32_t codePoint : codePoints) {
            if (codePoint < next) {
                ++delta;
            } else if (codePoint == next) {
                appendNumber(output, delta, bias);
                bias = adaptBias(delta, handled + 1, handled == basicCount);
                delta = 0;
                ++handled;
            }
        }
        // Steps over the place behind the last character, which completes the round for this code
        // point.
        ++delta;
        n = Number{next} + 1;
    }
    return output;
}

std::string punycodeDecode(std::string_view encoded) {
    std::u32string output = takeBasicCodePoints(encoded);
    Number n = firstNonBasic;
    Number position = 0;
    Number bias = initialBias;
    while (!encoded.empty()) {
        const Number slots = output.size() + 1;
        const Number delta = takeNumber(encoded, bias);
        // The position is 0 only before the first insertion, since it is moved behind the inserted
        // character each time.
        bias = adaptBias(delta, slots, position == 0);
        position = decodedAtMost(maxNumber, position + delta);
        // Full rounds raise the code point, and the remainder is the place. With 6 slots, 745
        // gives 128 + 124 = 252 and place 1, which puts the "ü" back into "bcher".
        n = decodedAtMost(maxCodePoint, n + position / slots);
        position %= slots;
        output.insert(position++, 1, static_cast<char32_t>(n));
    }
    return encode(output);
}

std::string labelToAscii(std::string_view label) {
    if (std::ranges::all_of(decode(label), isBasic))
        return std::string(label);
    // Lower-casing comes first, so that spellings differing only in case get the same ASCII form.
    return std::string(punycodePrefix) + punycodeEncode(decode(toLower(label)));
}

std::string labelToUnicode(std::string_view label) {
    return label.starts_with(punycodePrefix) ? punycodeDecode(label.substr(punycodePrefix.size())) : std::string(label);
}

std::string convertDomain(std::string_view text, std::string (*convertLabel)(std::string_view)) {
    const std::size_t at = text.rfind('@');
    const std::size_t domainBegin = at == npos ? 0 : at + 1;
    std::string result(text.substr(0, domainBegin));
    for (const std::string& label : split(text.substr(domainBegin), "."))
        result.append(convertLabel(label)).append(".");
    // `split` returns at least one piece, so there is always a surplus dot to remove. A dot at the
    // end of the domain survives, because it yields an empty last label.
    result.pop_back();
    return result;
}

bool toAsciiDomain(std::string_view input, std::string& output) {
    if (!isValid(input)) {
        output.clear();
        return false;
    }
    try {
        // The assignment happens only after the whole conversion has succeeded, which leaves the
        // output untouched on an exception.
        output = convertDomain(input, labelToAscii);
        return true;
    } catch (const PunycodeException&) {
        return false;
    }
}

bool toUnicodeDomain(std::string_view input, std::string& output) {
    try {
        // Labels without the prefix and the part up to the "@" are copied unchecked, so bad bytes
        // in them are noticed only here.
        if (std::string converted = convertDomain(input, labelToUnicode); isValid(converted)) {
            output = std::move(converted);
            return true;
        }
    } catch (const PunycodeException&) {
        // Reported like a result that is not UTF-8.
    }
    output = input;
    return false;
}

} // namespace vexo::util::utf8str
