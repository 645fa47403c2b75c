/*
 * Does exact arithmetic on fractions of 64-bit integers. Operations compute in 128 bits and pass
 * the raw fraction to `setze`, which checks the range, makes the denominator positive and reduces.
 * Overflow and a zero denominator do not throw but mark the number invalid. That mark is sticky:
 * `setze` does not clear it, copies take it along, and arithmetic passes it on. Only reading an
 * invalid number with ganzzahl() throws.
 */
#include "rules/runtime/values/RationalNumber.h"

#include "rules/runtime/text/Hash.h"
#include "rules/runtime/text/Strings.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace ombrelrules_45_0 {
namespace {

__extension__ using Wide = __int128;

/// Every number of so many digits fits into 64 bits, and so does the power of ten above it.
constexpr std::int32_t maxStellen = std::numeric_limits<std::int64_t>::digits10;

constexpr std::string_view ungueltigerWert = "Ungueltiger Wert";

bool passt(Wide wert) {
    // The cast changes a number outside the 64-bit range, so only one that fits compares equal.
    return wert == static_cast<std::int64_t>(wert);
}

std::uint64_t betragVon(std::int64_t wert) {
    // Negated in 128 bits, because the smallest 64-bit integer has no positive counterpart in its
    // own type.
    return static_cast<std::uint64_t>(wert < 0 ? -Wide{wert} : wert);
}

/// What two numbers can be divided by. A zero is never cancelled.
Wide gemeinsamerTeiler(std::int64_t a, std::int64_t b) {
    // A zero therefore keeps its denominator: "0,00" is stored as 0/100.
    return a == 0 || b == 0 ? 1 : std::gcd(betragVon(a), betragVon(b));
}

// Exponents above `maxStellen` would overflow, so callers have to rule them out first.
std::int64_t zehnHoch(std::int32_t exponent) {
    std::int64_t potenz = 1;
    for (; exponent > 0; --exponent)
        potenz *= 10;
    return potenz;
}

void pruefeKommastellen(std::int32_t kommastellen, const std::string& methode) {
    if (kommastellen < 0)
        throw std::runtime_error("Fehlerhafter Aufruf: die Methode RationalNumber::" + methode +
                                 " darf nicht mit einem negativen Wert fuer 'kommastellen' aufgerufen werden.");
}

/// Whether a number that has been cut off at the fraction `rest / nenner` moves one step away from zero.
bool rundetVonNullWeg(Wide rest, std::int64_t nenner, Rundungsmodus modus) {
    // `rest` has the sign of the number, because division cuts off toward zero. Cutting off
    // already rounds a negative number up and a positive one down, so those modes step only for
    // the other sign. By default halves move away from zero: 5/2 leaves the rest 1, and 2 * 1 >= 2
    // turns 2 into 3, just as -5/2 becomes -3.
    switch (modus) {
    case Rundungsmodus::aufrunden: return rest > 0;
    case Rundungsmodus::abrunden: return rest < 0;
    default: return 2 * (rest < 0 ? -rest : rest) >= nenner;
    }
}

} // namespace

RationalNumber::RationalNumber(std::int32_t zaehler, std::int32_t nenner) {
    setze(zaehler, nenner);
}

RationalNumber::RationalNumber(std::string_view text) {
    // Leading zeros count as digits too. Within this limit neither the numerator nor the
    // denominator below can overflow.
    if (std::ranges::count_if(text, isDigit) > maxStellen) {
        *this = ungueltig();
        return;
    }
    std::int64_t zaehler = 0;
    std::int64_t nenner = 1;
    bool nachDemKomma = false;
    // "-12,50" gives 1250 over 100 and, with the sign, is reduced to -25/2. Other characters are
    // skipped, a minus counts wherever it stands, and text without digits gives 0.
    for (const char c : text) {
        if (isDigit(c)) {
            zaehler = zaehler * 10 + (c - '0');
            nenner *= nachDemKomma ? 10 : 1;
        } else if (c == ',' || c == '.') {
            nachDemKomma = true;
        }
    }
    setze(contains(text, '-') ? -zaehler : zaehler, nenner);
}

RationalNumber& RationalNumber::operator+=(const RationalNumber& other) {
    return addiere(other.m_zaehler, other);
}

RationalNumber& RationalNumber::operator-=(const RationalNumber& other) {
    return addiere(-Wide{other.m_zaehler}, other);
}

RationalNumber& RationalNumber::operator*=(const RationalNumber& other) {
    return multipliziere(other.m_zaehler, other.m_nenner, other);
}

RationalNumber& RationalNumber::operator/=(const RationalNumber& other) {
    // Dividing multiplies by the swapped fraction. A negative divisor puts a negative number below
    // the line, which `setze` turns around.
    return other.m_zaehler == 0 ? macheUngueltig() : multipliziere(other.m_nenner, other.m_zaehler, other);
}

std::partial_ordering RationalNumber::operator<=>(const RationalNumber& other) const {
    if (m_ungueltig || other.m_ungueltig)
        return std::partial_ordering::unordered;
    // Multiplying crosswise keeps the order only because valid denominators are positive. The
    // products need 128 bits.
    return Wide{m_zaehler} * other.m_nenner <=> Wide{other.m_zaehler} * m_nenner;
}

RationalNumber RationalNumber::betrag() const {
    // The smallest 64-bit numerator cannot be negated within the range, so its magnitude is
    // invalid.
    return m_zaehler < 0 ? negiert() : *this;
}

RationalNumber RationalNumber::negiert() const {
    return RationalNumber(*this).setze(-Wide{m_zaehler}, m_nenner);
}

RationalNumber RationalNumber::kehrwert() const {
    // For 0 the new denominator is 0, which `setze` marks invalid; -2/3 becomes 3/-2 and then
    // -3/2.
    return RationalNumber(*this).setze(m_nenner, m_zaehler);
}

std::int64_t RationalNumber::ganzzahl() const {
    if (m_ungueltig)
        throw DivisionByZero("In Class RationalNumber. [Zaehler=" + std::to_string(m_zaehler) +
                             ", Nenner=" + std::to_string(m_nenner) + ", Gekuerzt=1, WertUngueltig=1]");
    // Cuts off toward zero, so -5/2 gives -2.
    return m_zaehler / m_nenner;
}

RationalNumber RationalNumber::runde(std::int32_t kommastellen, Rundungsmodus modus) const {
    pruefeKommastellen(kommastellen, "runde");
    if (m_ungueltig || kommastellen > maxStellen)
        return RationalNumber(*this).macheUngueltig();

    const std::int64_t einheit = zehnHoch(kommastellen);
    // 2/3 at two places is 200 / 3 = 66 with rest 2; 2 * 2 >= 3 rounds it to 67, and the result is
    // 67/100.
    const Wide skaliert = Wide{m_zaehler} * einheit;
    Wide gerundet = skaliert / m_nenner;
    if (rundetVonNullWeg(skaliert % m_nenner, m_nenner, modus))
        gerundet += m_zaehler < 0 ? -1 : 1;
    return RationalNumber(*this).setze(gerundet, einheit);
}

std::string RationalNumber::toString(std::int32_t kommastellen, Rundungsmodus modus) const {
    pruefeKommastellen(kommastellen, "toString");
    const RationalNumber gerundet = runde(kommastellen, modus);
    if (gerundet.m_ungueltig)
        return std::string(ungueltigerWert);

    const auto stellen = static_cast<std::size_t>(kommastellen);
    // Rounding reduces the fraction, so it is widened to the asked places again. 1/20 at two
    // places gives 1 * (100 / 20) = 5, is padded to "005" and gets its comma: "0,05". This cannot
    // overflow, because `setze` accepted the same numerator before reducing it.
    std::string text = std::to_string(betragVon(gerundet.m_zaehler * (zehnHoch(kommastellen) / gerundet.m_nenner)));
    if (text.size() <= stellen)
        text.insert(0, stellen + 1 - text.size(), '0');
    if (stellen > 0)
        text.insert(text.size() - stellen, 1, ',');
    // Added after the padding, which would otherwise count the sign as a digit. A number rounded
    // to 0 gets no minus.
    return gerundet.m_zaehler < 0 ? '-' + text : text;
}

std::string RationalNumber::toString() const {
    if (m_ungueltig)
        return std::string(ungueltigerWert);
    return m_nenner == 1 ? std::to_string(m_zaehler) : std::to_string(m_zaehler) + '/' + std::to_string(m_nenner);
}

std::uint64_t RationalNumber::hash() const {
    std::uint64_t seed = fnv1a(m_zaehler);
    // Zeros may differ in their denominators and still compare as equal, so the denominator must
    // not enter their hash.
    if (m_zaehler != 0)
        hashCombine(seed, fnv1a(m_nenner));
    return seed;
}

/// Adds `zaehler` over the denominator of `other`.
RationalNumber& RationalNumber::addiere(Wide zaehler, const RationalNumber& other) {
    // Also keeps the divisions below from meeting a zero denominator, which an invalid number may
    // hold.
    if (m_ungueltig || other.m_ungueltig)
        return macheUngueltig();
    // For 1/6 + 1/4 the divisor is 2 and the factors are 2 and 3, so the result is (1 * 2 + 1 * 3)
    // / (6 * 2) = 5/12.
    const std::int64_t teiler = std::gcd(m_nenner, other.m_nenner);
    const Wide eigenerFaktor = other.m_nenner / teiler;
    const Wide andererFaktor = m_nenner / teiler;
    return setze(m_zaehler * eigenerFaktor + zaehler * andererFaktor, m_nenner * eigenerFaktor);
}

/// Multiplies by `other` or by its reciprocal. Cancelling crosswise first lets every product succeed that fits.
RationalNumber& RationalNumber::multipliziere(std::int64_t zaehler, std::int64_t nenner, const RationalNumber& other) {
    if (m_ungueltig || other.m_ungueltig)
        return macheUngueltig();
    // For 2/3 times 9/4, 2 and 4 share 2, and 9 and 3 share 3, which leaves (1 * 3) / (1 * 2) =
    // 3/2.
    const Wide links = gemeinsamerTeiler(m_zaehler, nenner);
    const Wide rechts = gemeinsamerTeiler(zaehler, m_nenner);
    return setze((m_zaehler / links) * (zaehler / rechts), (m_nenner / rechts) * (nenner / links));
}

/// The fraction has to fit as it is given, before it is reduced.
RationalNumber& RationalNumber::setze(Wide zaehler, Wide nenner) {
    if (!passt(zaehler) || !passt(nenner))
        return macheUngueltig();
    // The second call checks the range again, because negating the smallest 64-bit integer leaves
    // it.
    if (nenner < 0)
        return setze(-zaehler, -nenner);

    m_zaehler = static_cast<std::int64_t>(zaehler);
    m_nenner = static_cast<std::int64_t>(nenner);
    const auto teiler = static_cast<std::int64_t>(gemeinsamerTeiler(m_zaehler, m_nenner));
    m_zaehler /= teiler;
    m_nenner /= teiler;
    // A zero denominator gets this far because `gemeinsamerTeiler` returns 1 for it, so nothing is
    // divided by 0 on the way.
    return m_nenner == 0 ? macheUngueltig() : *this;
}

RationalNumber& RationalNumber::macheUngueltig() {
    // The stored fraction stays as it is; ganzzahl() quotes it in its exception.
    m_ungueltig = true;
    return *this;
}

} // namespace ombrelrules_45_0
