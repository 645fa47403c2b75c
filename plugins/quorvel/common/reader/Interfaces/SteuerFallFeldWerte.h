#pragma once

#include <cstdint>
#include <string>

namespace tarmeko_7_43 {

/// Receives the values that a run extracts for the fields of a FeldInfoIterator.
class SteuerFallFeldWerte {
public:
    virtual ~SteuerFallFeldWerte() = default;

    /// One value (UTF-8) with its position in the document, or 0 and 0. An exception leaves the run.
    virtual void addFeldWert(const std::string& name, std::int32_t index, std::uint32_t subIndex,
                             const std::string& value, std::uint64_t line, std::uint64_t column) = 0;
};

} // namespace tarmeko_7_43
