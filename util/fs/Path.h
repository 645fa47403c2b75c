#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>

namespace vexo::util {

enum class PathType { absolute = 2, relative = 3 };
enum class DirectoryKind { temporary = 0, current = 1 };

struct PathParts;

/// A file path in UTF-8 with "/" as its only separator. The text is kept as given: repeated and trailing separators,
/// "." and ".." remain, and paths are equal only when their bytes are.
///
/// Whatever asks the operating system throws exception::VexoException when it refuses.
class Path {
public:
    static constexpr char separator = '/';

    Path() = default;
    Path(std::string text) : m_text(std::move(text)) {}
    /// Null is the empty path.
    Path(const char* text) : m_text(text ? text : "") {}
    explicit Path(DirectoryKind kind);

    const std::string& str() const { return m_text; }
    const char* c_str() const { return m_text.c_str(); }

    bool operator==(const Path&) const = default;

    /// Brings all separators into the platform's form. There is only one form here, so the text stays.
    Path& normalize() { return *this; }

    /// Appends without a separator.
    Path& operator+=(const Path& other);
    Path& operator+=(char character);
    Path operator+(const Path& other) const { return Path(*this) += other; }
    Path operator+(char character) const { return Path(*this) += character; }

    /// Appends with a separator, unless a side is empty or already has one at the joint.
    Path& operator/=(const Path& other);
    Path operator/(const Path& other) const { return Path(*this) /= other; }

    /// "/a/b.tar.gz" gives "/a", "b.tar" and ".gz"; "/b" has the directory "/"; "/a/" gives "/a" and ".".
    /// ".profile" is all extension; "." and ".." have none.
    PathParts split() const;
    Path getBaseName() const;
    Path getExtension() const;
    Path getFileName() const;

    /// "/a/b" and "/a/" give "/a"; "/a" and "/" give "/"; "a" gives the empty path.
    Path getParent() const { return Path(*this).toParent(); }
    Path& toParent();

    /// The extension may come without its dot; an empty one removes the present one.
    Path& replaceExtension(std::string_view extension);

    Path& removeLeadingSeparator();

    PathType getPathType() const { return isAbsolute() ? PathType::absolute : PathType::relative; }
    bool isAbsolute() const { return m_text.starts_with(separator); }

    /// The absolute form without "." and "..". The path need not exist, and links are not followed.
    Path canonical() const;

    /// The `canonical` form in UTF-16.
    std::u16string toWidePath() const;

private:
    std::string m_text;
};

struct PathParts {
    Path directory;
    Path baseName;
    Path extension;
};

std::ostream& operator<<(std::ostream& stream, const Path& path);

/// The text with backslashes for slashes. Not for the file system, where a backslash is an ordinary character.
std::string toWindowsPath(std::string_view text);

/// The UTF-8 form of a zero-terminated path; empty for null. Throws exception::VexoException for half a surrogate pair.
std::string toNarrowPath(const char16_t* widePath);

} // namespace vexo::util
