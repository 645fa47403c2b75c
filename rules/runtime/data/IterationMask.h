#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace ombrelrules_45_0 {

/// The positions of an iteration, the USB first, whose ranges may be narrowed to the stored data. A partial validation
/// has not loaded all data, and must not take what it lacks for absent. The empty mask admits every position.
class IterationMask {
public:
    IterationMask() = default;
    explicit IterationMask(std::vector<bool> bits) : m_bits(std::move(bits)) {}

    bool isEmpty() const { return m_bits.empty(); }
    bool isNotEmpty() const { return !isEmpty(); }

    /// The last bit stands for the rows, wherever they lie: it does not count here.
    bool includesLayer(std::size_t position) const { return position + 1 >= m_bits.size() || m_bits[position]; }
    bool lastBitSet() const { return isEmpty() || m_bits.back(); }

private:
    std::vector<bool> m_bits;
};

} // namespace ombrelrules_45_0
