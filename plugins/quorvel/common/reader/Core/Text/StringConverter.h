#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The checked conversions are for names: system ids, namespaces and check keys. They admit printable ASCII without
/// ! $ \ ^ and `, and the letters Ä Ö Ü ß ä ö ü. A failure is written to standard error and thrown as
/// std::runtime_error. Any other text goes through toUtf8() and toUtf16().
namespace tarmeko_7_43 {

struct StringConverter {
    /// Skips control characters and every byte beyond ASCII that does not begin a letter of Latin-1.
    /// A failure names the caller's place in the source.
    static std::u16string toWide(std::string_view text, std::string_view sourceFile = __builtin_FILE(),
                                 int sourceLine = __builtin_LINE());

    /// Read decimal digits and nothing else, not even a sign. The exception's message begins with `errorText`.
    static std::uint64_t parseUnsigned(std::string_view text, std::string_view errorText);
    static std::int64_t parseSigned(std::string_view text, std::string_view errorText);
};

/// `what` names the value and `where` the operation, for the message of a failure.
std::string toCString(std::u16string_view text, std::string_view what, std::string_view where);

/// A checked name in both widths.
class VytString {
public:
    VytString() = default;
    /// Converts as StringConverter::toWide() does; `context` names the caller in the message of a failure.
    VytString(std::string_view text, std::string_view context);

    const std::string& getNarrow() const { return m_narrow; }
    const std::u16string& getWide() const { return m_wide; }

private:
    std::string m_narrow;
    std::u16string m_wide;
};

} // namespace tarmeko_7_43
