#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace vexo::util {

inline constexpr char productVersionText[] = "37, 2, 4, 0";
inline constexpr char fileVersionText[] = "2022, 37, 2, 4";

constexpr const char* frameworkVersionString() {
    return "36.0.0.0";
}

/// A four-part version number: major, minor, build, revision.
class Version {
public:
    Version() = default;
    Version(std::int16_t major, std::int16_t minor, std::int16_t build, std::int16_t revision)
        : m_parts{major, minor, build, revision} {}
    explicit Version(std::string_view text) { parse(text); }

    /// Takes the first four runs of digits, whatever separates them, and returns whether there were four. A number
    /// above 32767 ends the reading; missing parts are 0.
    bool parse(std::string_view text);

    /// The result of the last `parse`; false without one.
    bool isValid() const { return m_valid; }

    void setMajor(std::int16_t value) { m_parts[0] = value; }
    void setMinor(std::int16_t value) { m_parts[1] = value; }
    void setBuild(std::int16_t value) { m_parts[2] = value; }
    void setRevision(std::int16_t value) { m_parts[3] = value; }

    /// "37, 2, 4, 0"; empty when all parts are 0.
    std::string toString() const;

    /// -1, 0 or 1 as `a` is older than, equal to or newer than `b`.
    static int compare(const Version& a, const Version& b) { return a < b ? -1 : a > b ? 1 : 0; }

    bool operator==(const Version& other) const { return m_parts == other.m_parts; }
    std::strong_ordering operator<=>(const Version& other) const { return m_parts <=> other.m_parts; }

private:
    std::array<std::int16_t, 4> m_parts{};
    bool m_valid = false;
};

std::ostream& operator<<(std::ostream& stream, const Version& version);

Version createFileVersion();
Version createProductVersion();

} // namespace vexo::util
