#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>

namespace tarmeko_7_43 {

/// The bytes of one document. Failures are std::runtime_error and leave the buffer empty.
class FileBuffer {
public:
    FileBuffer() = default;
    explicit FileBuffer(std::string bytes) : m_bytes(std::move(bytes)) {}

    /// Replaces the content with exactly `count` bytes of the stream.
    void readFrom(std::istream& stream, std::size_t count);
    /// Replaces the content with the whole file.
    void loadFile(const std::string& path);
    void clear() { m_bytes.clear(); }

    const char* data() const { return m_bytes.data(); }
    std::size_t size() const { return m_bytes.size(); }
    std::string_view view() const { return m_bytes; }

private:
    std::string m_bytes;
};

/// What is left in the stream. A failure shows in the stream's bad().
std::string readToEnd(std::istream& stream);

} // namespace tarmeko_7_43
