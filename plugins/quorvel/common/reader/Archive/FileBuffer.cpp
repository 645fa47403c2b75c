/*
 * Reads bytes from streams and files into memory. Both ways of filling a FileBuffer, and
 * readToEnd, go through readAtMost, which stops at the wanted count or when the stream gives no
 * more. The callers then decide whether a short result is an error. The member is assigned only
 * after that test, so a failed read leaves the buffer empty.
 */
#include "reader/Archive/FileBuffer.h"

#include "reader/Core/Text/Conversions.h"
#include "reader/Core/Text/RuntimeError.h"

#include <algorithm>
#include <cerrno>
#include <fstream>

namespace tarmeko_7_43 {
namespace {

/// Grows with what arrives, so that a count from a damaged file cannot claim memory.
std::string readAtMost(std::istream& stream, std::size_t count) {
    constexpr std::size_t firstStep = 1 << 20;
    std::string bytes;
    while (stream && bytes.size() < count) {
        const std::size_t filled = bytes.size();
        // Each step at most doubles what has arrived. For a count of 5 MiB the steps are 1, 1, 2
        // and 1 MiB.
        const std::size_t step = std::min(count - filled, std::max(filled, firstStep));
        bytes.resize(filled + step);
        stream.read(bytes.data() + filled, static_cast<std::streamsize>(step));
        // A short read also sets the stream's fail state, which ends the loop. Without this cut
        // the unread rest would remain as zero bytes.
        bytes.resize(filled + static_cast<std::size_t>(stream.gcount()));
    }
    bytes.shrink_to_fit();
    return bytes;
}

} // namespace

void FileBuffer::readFrom(std::istream& stream, std::size_t count) {
    clear();
    std::string bytes = readAtMost(stream, count);
    if (bytes.size() != count)
        throw runtimeError("Konnte nicht alle ", count, " Zeichen lesen.");
    m_bytes = std::move(bytes);
}

void FileBuffer::loadFile(const std::string& path) {
    clear();
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw runtimeError("Datei '", path, "' kann nicht geoeffnet werden (", errnoText(errno), ").");
    std::string bytes = readToEnd(file);
    // Only bad() tells of an error here, because reading up to the end sets the fail state of a
    // sound file too.
    if (file.bad())
        throw runtimeError("Datei '", path, "' kann nicht gelesen werden (", errnoText(errno), ").");
    m_bytes = std::move(bytes);
}

std::string readToEnd(std::istream& stream) {
    // The count is out of reach, so only the end of the stream or a failure stops the reading.
    return readAtMost(stream, std::string::npos);
}

} // namespace tarmeko_7_43
