#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace vexo::digest {

/// The message digest of RFC 1321, fed piece by piece. Good for mixing, not for security.
class MD5 {
public:
    using Digest = std::array<unsigned char, 16>;

    /// Feeds the `length` bytes that begin at `data + offset`.
    void update(const unsigned char* data, std::size_t offset, std::uint32_t length);

    /// The first call gives the digest of everything fed. It does not reset the object: each later digest mixes in all
    /// that went before, padding included, and is no longer a standard one.
    Digest digest();

    /// `update`, then `digest`.
    Digest digest(const unsigned char* data, std::size_t offset, std::uint32_t length);

private:
    using Block = std::array<unsigned char, 64>;

    void feed(unsigned char byte);
    void transform(const Block& block);

    std::array<std::uint32_t, 4> m_state{0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476};
    Block m_block{};
    std::uint64_t m_byteCount = 0;
};

} // namespace vexo::digest
