/*
 * Works on the one path that setPath stored, opening stdio files through owners that close them.
 */
#include "host/api/FileSystem.h"

#include <unistd.h>

#include <array>

namespace vexo::host {

void FileSystem::setPath(const std::string& path) {
    m_path = path;
}

const std::string& FileSystem::getPfad() const {
    return m_path;
}

bool FileSystem::checkAccess(Access access) const {
    return ::access(m_path.c_str(), access == Access::writable ? W_OK : F_OK) == 0;
}

bool FileSystem::create() {
    // The x makes fopen fail when the file already exists, so nothing is overwritten; on success
    // the handle stays open until release, the next create or destruction.
    m_created = open("wbx");
    return m_created != nullptr;
}

void FileSystem::release() {
    m_created.reset();
}

bool FileSystem::leseDatei(std::string& content) const {
    const File file = open("rb");
    if (!file)
        return false;

    std::string bytes;
    std::array<char, BUFSIZ> buffer;
    while (const auto size = std::fread(buffer.data(), 1, buffer.size(), file.get()))
        bytes.append(buffer.data(), size);
    if (std::ferror(file.get()) != 0)
        return false;

    // Assigned only after a read without error, so a failure leaves the caller's content
    // untouched.
    content = std::move(bytes);
    return true;
}

FileSystem::File FileSystem::open(const char* mode) const {
    return {std::fopen(m_path.c_str(), mode), &std::fclose};
}

} // namespace vexo::host
