/*
 * Turns plain archive content into its stored form and back. Writing compresses first and then
 * shifts each byte by a table value that depends on its position; reading undoes the two in
 * reverse order.
 */
#include "reader/Archive/StoredForm.h"

#include "reader/Archive/Gzip.h"

#include <array>

namespace tarmeko_7_43 {
namespace {

/// What is added to a byte, by its position modulo 256. Changing it makes every stored archive unreadable.
constexpr auto scrambleTable = [] {
    std::array<unsigned char, 256> table{};
    // The cast keeps the value modulo 256: position 0 gives 81, 1 gives 250, and 2 gives 423,
    // which becomes 167.
    for (unsigned i = 0; i < table.size(); ++i)
        table[i] = static_cast<unsigned char>(i * (2 * i + 167) + 81);
    return table;
}();

enum Direction { scramble = 1, descramble = -1 };

void shift(std::string& bytes, Direction direction) {
    // The sum wraps at 256, so the opposite direction restores each byte. At position 1, 10
    // becomes 260 and thus 4, and 4 - 250 = -246 is 10 again.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(bytes[i] + direction * scrambleTable[i % scrambleTable.size()]);
}

} // namespace

std::string toStoredForm(std::string_view plain) {
    Deflater deflater(Z_BEST_COMPRESSION);
    deflater.setInput(plain);
    std::string stored(deflater.outputBound(plain.size()), '\0');
    // One call is enough because outputBound leaves room for everything. The resize then cuts off
    // what was not used.
    stored.resize(deflater.deflate(stored));
    shift(stored, scramble);
    return stored;
}

std::string fromStoredForm(std::string stored) {
    constexpr std::size_t usualRatio = 16;
    shift(stored, descramble);
    Inflater inflater;
    inflater.setInput(stored);

    std::string plain;
    std::size_t filled = 0;
    // Goes on only while the output was filled to the brim, as room left over means the input is
    // used up. For 100 stored bytes the sizes are 1601, 3202 and so on; the 1 keeps the buffer
    // from being empty for empty input. The state test stops before inflate would throw on a
    // finished stream.
    while (filled == plain.size() && inflater.getState() == Inflater::State::ready) {
        plain.resize(filled == 0 ? usualRatio * stored.size() + 1 : 2 * filled);
        filled += inflater.inflate(std::span(plain).subspan(filled));
    }
    plain.resize(filled);
    return plain;
}

} // namespace tarmeko_7_43
