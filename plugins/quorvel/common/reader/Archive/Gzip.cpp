/*
 * Wraps zlib's inflate and deflate for gzip streams, with errors turned into exceptions. A caller
 * sets the input and then calls inflate or deflate with room for output, again if need be, as the
 * z_stream remembers how far it got in the input. Inflater also keeps a state, which tells the
 * caller whether to go on, to supply input or to stop.
 */
#include "reader/Archive/Gzip.h"

#include "reader/Core/Text/RuntimeError.h"

#include <boost/numeric/conversion/cast.hpp>

namespace tarmeko_7_43 {
namespace {

// Adding 16 to the window bits is how zlib is told to use the gzip wrapper instead of its own.
constexpr int gzipWindowBits = MAX_WBITS + 16;
constexpr int memoryLevel = 8;

void expectOk(int result, const z_stream& stream) {
    if (result != Z_OK)
        throw runtimeError(stream.msg ? stream.msg : zError(result));
}

void readFrom(z_stream& stream, std::string_view input) {
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data())); // zlib does not write to it.
    // Throws for a size beyond uInt, where a plain cast would silently drop the upper bits.
    stream.avail_in = boost::numeric_cast<uInt>(input.size());
}

void writeTo(z_stream& stream, std::span<char> output) {
    stream.next_out = reinterpret_cast<Bytef*>(output.data());
    stream.avail_out = boost::numeric_cast<uInt>(output.size());
}

} // namespace

Inflater::Inflater() {
    expectOk(inflateInit2(&m_stream, gzipWindowBits), m_stream);
}

Inflater::~Inflater() {
    inflateEnd(&m_stream);
}

void Inflater::setInput(std::string_view bytes) {
    readFrom(m_stream, bytes);
    m_state = State::ready;
}

std::size_t Inflater::inflate(std::span<char> output) {
    if (m_state == State::finished)
        throw runtimeError("Aufruf von inflate nicht moeglich, wenn Inflater in Status INFLATER_FINISHED");

    writeTo(m_stream, output);
    const int result = ::inflate(&m_stream, m_state == State::finishing ? Z_FINISH : Z_NO_FLUSH);
    const std::size_t produced = output.size() - m_stream.avail_out;

    // zlib reports Z_BUF_ERROR when it could make no progress. With the input used up and nothing
    // produced, that only means more input is needed. A call that uses the last input and still
    // produces bytes returns Z_OK and leaves the state alone, so needsInput shows up one call
    // later.
    if (result == Z_STREAM_END)
        m_state = State::finished;
    else if (result == Z_BUF_ERROR && produced == 0 && m_stream.avail_in == 0)
        m_state = State::needsInput;
    else
        expectOk(result, m_stream);
    return produced;
}

void Inflater::reset() {
    expectOk(inflateReset(&m_stream), m_stream);
    // zlib's reset leaves the input pointer alone, so the old input is dropped here. This also
    // brings the state back from `finished` to `ready`.
    setInput({});
}

Deflater::Deflater(int level) {
    expectOk(deflateInit2(&m_stream, level, Z_DEFLATED, gzipWindowBits, memoryLevel, Z_DEFAULT_STRATEGY), m_stream);
}

Deflater::~Deflater() {
    deflateEnd(&m_stream);
}

void Deflater::setInput(std::string_view bytes) {
    readFrom(m_stream, bytes);
}

std::size_t Deflater::deflate(std::span<char> output) {
    writeTo(m_stream, output);
    // A sync flush pushes out all input so far, up to a byte boundary, and leaves the stream open.
    // An inflater therefore gets all the data but never sees Z_STREAM_END.
    expectOk(::deflate(&m_stream, Z_SYNC_FLUSH), m_stream);
    return output.size() - m_stream.avail_out;
}

void Deflater::reset() {
    expectOk(deflateReset(&m_stream), m_stream);
    setInput({});
}

std::size_t Deflater::outputBound(std::size_t inputSize) {
    constexpr std::size_t flushMarker = 6; // zlib's bound is that of a stream which ends without one.
    return deflateBound(&m_stream, inputSize) + flushMarker;
}

} // namespace tarmeko_7_43
