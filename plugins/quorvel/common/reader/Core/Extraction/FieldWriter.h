#pragma once

#include <xercesc/dom/DOMElement.hpp>

#include <cstdint>
#include <string_view>

namespace tarmeko_7_43 {

class Fact;
class ProcessingContext;
class SteuerFallFeldWerte;
struct EnvelopeValue;

/// Counts the repetitions of a field: the partners, or the business operations.
using Row = std::uint32_t;
/// Also the row of a field that does not repeat.
inline constexpr Row firstRow = 1;

/// Hands values back to the caller, each with the place in the document that it comes from, and traces them.
class FieldWriter {
public:
    /// Both arguments must outlive the writer.
    FieldWriter(SteuerFallFeldWerte& target, ProcessingContext& context) : m_target(target), m_context(context) {}

    /// Without an origin, line and column are 0.
    void handBackValue(std::string_view field, Row row, std::u16string_view value,
                       const xercesc::DOMElement* origin = nullptr) const;
    void handBackFactValue(std::string_view field, Row row, std::u16string_view value, const Fact* origin) const;
    void handBackHeaderValue(std::string_view field, Row row, const EnvelopeValue& item) const;

private:
    void handBack(std::string_view field, Row row, std::u16string_view value, std::uint64_t line,
                  std::uint64_t column) const;

    SteuerFallFeldWerte& m_target;
    ProcessingContext& m_context;
};

} // namespace tarmeko_7_43
