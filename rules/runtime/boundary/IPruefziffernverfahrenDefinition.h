#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ombrelrules_45_0 {

/// A method that computes the check digit of a tax number.
class IPruefziffernverfahrenDefinition {
public:
    virtual ~IPruefziffernverfahrenDefinition() = default;

    virtual const std::string& getBezeichnung() const = 0;
    virtual const std::vector<std::int32_t>& getFaktoren() const = 0;
    virtual const std::vector<std::int32_t>& getSummanden() const = 0;
};

} // namespace ombrelrules_45_0
