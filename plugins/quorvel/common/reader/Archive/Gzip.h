#pragma once

#include <zlib.h>

#include <cstddef>
#include <span>
#include <string_view>

/// zlib's two directions, for streams in a gzip wrapper. A failure is a std::runtime_error with zlib's message.
/// Input is read in place, so it must live until it has been used up.
namespace tarmeko_7_43 {

class Inflater {
public:
    enum class State { ready, needsInput, finishing, finished };

    Inflater();
    ~Inflater();
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    void setInput(std::string_view bytes);
    /// Says that no input will follow, so that the next inflate() must reach the end of the stream.
    void finish() { m_state = State::finishing; }
    /// Fills as much of the output as the input allows, and says how much. Throws once the state is `finished`.
    std::size_t inflate(std::span<char> output);
    /// Makes ready for another stream.
    void reset();

    State getState() const { return m_state; }

private:
    z_stream m_stream{};
    State m_state = State::ready;
};

class Deflater {
public:
    explicit Deflater(int level);
    ~Deflater();
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;

    void setInput(std::string_view bytes);
    /// Compresses and flushes the input, without a final block or the gzip trailer, and says how many bytes that gave.
    /// When they fill the output, more may be waiting for another call.
    std::size_t deflate(std::span<char> output);
    /// Makes ready for another stream.
    void reset();

    /// The room with which one deflate() takes that much input.
    std::size_t outputBound(std::size_t inputSize);

private:
    z_stream m_stream{};
};

} // namespace tarmeko_7_43
