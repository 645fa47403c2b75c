#pragma once

#include <cstdint>

namespace ombrelrules_45_0 {

/// What the formats need to know of the meta data of their data kind.
class IFormatMetaDaten {
public:
    virtual ~IFormatMetaDaten() = default;

    /// The decimal separator of stored numbers.
    virtual char getDezimaltrenner() const = 0;
    /// The year that completes dates without one: the assessment year of a data kind that has one, else 2000.
    virtual std::int32_t getVeranlagungsjahr() const = 0;
};

} // namespace ombrelrules_45_0
