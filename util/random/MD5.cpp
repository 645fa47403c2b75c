/*
 * Computes an MD5 digest one byte at a time. `feed` collects the bytes in a block and hands each
 * full one to `transform`, which folds it into `m_state`. `m_byteCount` serves both as the message
 * length and, modulo 64, as the write position in the block. The padding goes through `feed` as
 * well, so `digest` changes the object.
 */
#include "util/random/MD5.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <span>

namespace vexo::digest {
namespace {

static_assert(std::endian::native == std::endian::little, "Words and bytes are converted by copying");

using Word = std::uint32_t;

constexpr std::size_t stepsPerRound = 16;

// Step i of a round reads word (firstWord + i * wordStride) % 16, so the second round begins with
// 1, 6, 11, 0. The strides are odd, so each round uses every word exactly once.
struct Round {
    Word (*mix)(Word, Word, Word);
    std::size_t firstWord;
    std::size_t wordStride;
    std::array<int, 4> rotations;
};

constexpr Round rounds[] = {
    {[](Word b, Word c, Word d) { return (b & c) | (~b & d); }, 0, 1, {7, 12, 17, 22}},
    {[](Word b, Word c, Word d) { return (b & d) | (c & ~d); }, 1, 5, {5, 9, 14, 20}},
    {[](Word b, Word c, Word d) { return b ^ c ^ d; }, 5, 3, {4, 11, 16, 23}},
    {[](Word b, Word c, Word d) { return c ^ (b | ~d); }, 0, 7, {6, 10, 15, 21}},
};

/// One constant for each step: the first 32 binary places of |sin(1)|, |sin(2)| and so on.
const auto& sines() {
    static const auto table = [] {
        std::array<Word, std::size(rounds) * stepsPerRound> values{};
        for (std::size_t i = 0; i < values.size(); ++i)
            values[i] = static_cast<Word>(std::ldexp(std::abs(std::sin(i + 1)), 32));
        return values;
    }();
    return table;
}

} // namespace

void MD5::update(const unsigned char* data, std::size_t offset, std::uint32_t length) {
    for (const unsigned char byte : std::span(data + offset, length))
        feed(byte);
}

MD5::Digest MD5::digest() {
    // Taken before the padding, because `feed` goes on counting.
    const std::uint64_t bitCount = m_byteCount * 8;
    constexpr std::size_t bitCountOffset = sizeof(Block) - sizeof bitCount;

    feed(0x80);
    // Leaves exactly eight bytes for the length. Three bytes of input get 0x80 and 52 zeros; 60
    // bytes no longer have room and run on into a second block, up to 120.
    while (m_byteCount % sizeof(Block) != bitCountOffset)
        feed(0);

    // The length goes into a copy and past `feed`, so the object stays at position 56 of its
    // block, and later input continues from there.
    Block last = m_block;
    std::memcpy(&last[bitCountOffset], &bitCount, sizeof bitCount);
    transform(last);
    return std::bit_cast<Digest>(m_state);
}

MD5::Digest MD5::digest(const unsigned char* data, std::size_t offset, std::uint32_t length) {
    update(data, offset, length);
    return digest();
}

void MD5::feed(unsigned char byte) {
    m_block[m_byteCount++ % sizeof(Block)] = byte;
    if (m_byteCount % sizeof(Block) == 0)
        transform(m_block);
}

void MD5::transform(const Block& block) {
    const auto words = std::bit_cast<std::array<Word, stepsPerRound>>(block);
    auto sine = sines().begin();
    auto state = m_state;
    for (const Round& round : rounds) {
        for (std::size_t step = 0; step < stepsPerRound; ++step) {
            // These are copies, so `state` can be replaced below while they are in use.
            const auto [a, b, c, d] = state;
            const Word word = words[(round.firstWord + step * round.wordStride) % words.size()];
            // The sum is meant to wrap at 32 bits.
            const Word sum = a + round.mix(b, c, d) + word + *sine++;
            state = {d, b + std::rotl(sum, round.rotations[step % round.rotations.size()]), b, c};
        }
    }
    for (std::size_t i = 0; i < state.size(); ++i)
        m_state[i] += state[i];
}

} // namespace vexo::digest
