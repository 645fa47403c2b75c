/*
 * Treats a path as plain text and cuts it at separators and dots, without asking whether anything
 * exists there. Three helpers find the cutting positions, and splitting, going to the parent and
 * replacing the extension all rest on them, so they agree on what a name is. Only the standard
 * directories and `canonical`, which `toWidePath` builds on, need the system. Failures in making a
 * path absolute or converting it are reported as VexoException.
 */
#include "util/fs/Path.h"

#include "util/fs/FileSystem.h"
#include "util/fs/VexoException.h"
#include "util/number/Conversions.h"
#include "util/text/Edit.h"
#include "util/text/Utf8.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <ostream>

namespace vexo::util {
namespace {

using exception::VexoException;

// "/a/b.txt" gives 3. After a trailing separator it is the end of the text, and the name is empty.
std::size_t fileNameBegin(std::string_view text) {
    const std::size_t lastSeparator = text.rfind(Path::separator);
    return lastSeparator == npos ? 0 : lastSeparator + 1;
}

/// The end of the text when there is no extension.
std::size_t extensionBegin(std::string_view text) {
    const std::size_t nameBegin = fileNameBegin(text);
    const std::string_view name = text.substr(nameBegin);
    // Only the last dot of the name counts: "a.d/b" has no extension, "x.tar.gz" has ".gz", and
    // ".profile" is all extension.
    const std::size_t dot = name == "." || name == ".." ? npos : name.rfind('.');
    return dot == npos ? text.size() : nameBegin + dot;
}

/// The directory loses its last separator unless that is the root.
std::size_t directoryEnd(std::string_view text) {
    const std::size_t lastSeparator = text.rfind(Path::separator);
    // "a/b" gives 1 and thus "a"; "/a" gives 1 rather than 0, which keeps the root "/"; "a" gives
    // 0, the empty path.
    return lastSeparator == npos ? 0 : std::max<std::size_t>(lastSeparator, 1);
}

} // namespace

Path::Path(DirectoryKind kind) {
    switch (kind) {
    case DirectoryKind::temporary: *this = getTempDirectory(); break;
    case DirectoryKind::current: *this = getCurrentDirectory(); break;
    }
}

Path& Path::operator+=(const Path& other) {
    m_text += other.m_text;
    return *this;
}

Path& Path::operator+=(char character) {
    m_text += character;
    return *this;
}

Path& Path::operator/=(const Path& other) {
    // An absolute right side is appended, not taken instead as std::filesystem does: "a" and "/b"
    // give "a/b". An empty side adds no separator.
    const bool needsSeparator =
        !m_text.empty() && !other.m_text.empty() && !m_text.ends_with(separator) && !other.isAbsolute();
    m_text += needsSeparator ? separator + other.m_text : other.m_text;
    return *this;
}

PathParts Path::split() const {
    const std::size_t name = fileNameBegin(m_text);
    const std::size_t extension = extensionBegin(m_text);
    PathParts parts{getParent(), m_text.substr(name, extension - name), m_text.substr(extension)};
    // "a/b/" splits into the directory "a/b" and the name ".", so that the parts still point to
    // the directory itself. For "/" the directory keeps its separator and the name stays empty.
    if (m_text.ends_with(separator) && !parts.directory.m_text.ends_with(separator))
        parts.baseName = ".";
    return parts;
}

Path Path::getBaseName() const {
    return split().baseName;
}

Path Path::getExtension() const {
    return split().extension;
}

Path Path::getFileName() const {
    const PathParts parts = split();
    return parts.baseName + parts.extension;
}

Path& Path::toParent() {
    m_text.resize(directoryEnd(m_text));
    return *this;
}

Path& Path::replaceExtension(std::string_view extension) {
    // Without an old extension the position is the end, so the new one is appended. An empty one
    // just removes the old.
    m_text.replace(extensionBegin(m_text), npos, extension.empty() ? "" : ensurePrefix(extension, "."));
    return *this;
}

Path& Path::removeLeadingSeparator() {
    // One character goes at most, so "//a" becomes "/a".
    if (isAbsolute())
        m_text.erase(0, 1);
    return *this;
}

Path Path::canonical() const {
    // The empty path stands for the current directory.
    if (m_text.empty())
        return getCurrentDirectory();
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(m_text, error);
    if (error) {
        throw VexoException(VexoException::fileAccessError,
                            "Der Dateipfad von \"" + m_text + "\" konnte nicht kanonisiert werden");
    }
    // Works on the text alone: "/a/../b" becomes "/b" even if a is a symbolic link, and the file
    // need not exist.
    return absolute.lexically_normal().string();
}

std::u16string Path::toWidePath() const {
    try {
        // The conversion throws when the bytes are not valid in the path's encoding. The message
        // then carries the fixed code EILSEQ.
        return std::filesystem::path(canonical().m_text).u16string();
    } catch (const std::filesystem::filesystem_error&) {
        throw VexoException(VexoException::generalError, "Fehler bei der Pfadkonvertierung von " + m_text +
                                                             " nach UTF-16, Systemfehlercode " + toString(EILSEQ));
    }
}

std::ostream& operator<<(std::ostream& stream, const Path& path) {
    return stream << path.str();
}

std::string toWindowsPath(std::string_view text) {
    return replaceAll(text, "/", "\\");
}

std::string toNarrowPath(const char16_t* widePath) {
    try {
        // Null gives an empty string instead of a failure.
        return widePath ? std::filesystem::path(widePath).string() : std::string();
    } catch (const std::filesystem::filesystem_error&) {
        throw VexoException(VexoException::unusableDirectoryOrName,
                            "Unicode-Pfad enthaelt Zeichen, die in der FileAPI-Codepage nicht vorhanden sind");
    }
}

} // namespace vexo::util
