/*
 * Seeds Mersenne Twister engines and draws numbers and identifiers from an engine that the caller
 * owns and each draw advances. The seed comes from chaining several changing values through one
 * MD5 object.
 */
#include "util/random/Random.h"

#include "util/random/MD5.h"
#include "util/text/Edit.h"
#include "util/time/VexoDate.h"

#include <unistd.h>

#include <cstring>
#include <stdexcept>

namespace vexo::util {
namespace {

template <typename T>
void mixIn(digest::MD5& md5, T value) {
    // The digest is dropped on purpose: what counts is the state it leaves in `md5`, on which the
    // next value builds.
    md5.digest(reinterpret_cast<const unsigned char*>(&value), 0, sizeof value);
}

} // namespace

std::uint64_t makeRandomSeed() {
    digest::MD5 md5;
    mixIn(md5, VexoDate().toMilliseconds());
    mixIn(md5, static_cast<std::uint32_t>(::getpid()));
    mixIn(md5, static_cast<std::uint32_t>(std::clock()));
    std::uint64_t seed = 0;
    std::memcpy(&seed, md5.digest().data(), sizeof seed);
    return seed;
}

std::mt19937 createRandomEngine() {
    // Only the low 32 bits of the seed are used.
    return std::mt19937(static_cast<std::uint32_t>(makeRandomSeed()));
}

std::string randomId(std::mt19937& engine, std::size_t length, const std::set<std::string>& excluded) {
    constexpr std::string_view alphabet = "123456789ABCDEFGHIJKLMNPQRSTUVWXYZ";
    constexpr int maxAttempts = 10'000;

    std::uniform_int_distribution<std::size_t> anyIndex(0, alphabet.size() - 1);
    std::string id;
    // Each attempt tops the identifier up and cuts excluded texts out: with "AB" excluded, "1AB2"
    // shrinks to "12" and gets two new characters. A cut can join its neighbours into another
    // excluded text, so only an identifier that came through a whole pass uncut is returned.
    for (int attempt = 0; attempt < maxAttempts; ++attempt) {
        while (id.size() < length)
            id += alphabet[anyIndex(engine)];
        for (const std::string& text : excluded)
            id = removeAll(id, text);
        if (id.size() == length)
            return id;
    }
    throw std::runtime_error("Es konnte keine Zufalls-ID ohne die ausgeschlossenen Texte erzeugt werden");
}

std::int32_t randomInt(std::mt19937& engine, std::int32_t min, std::int32_t max) {
    if (min >= max)
        throw std::range_error("Zufallszahl im ungueltigen Intervall angefordert: min ist nicht kleiner max");
    // The distribution includes both ends, hence the - 1, which can't overflow because `max` is
    // above `min`.
    return std::uniform_int_distribution(min, max - 1)(engine);
}

std::int32_t randomNonNegativeInt(std::mt19937& engine) {
    return std::uniform_int_distribution<std::int32_t>()(engine);
}

} // namespace vexo::util
