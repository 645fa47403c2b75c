#pragma once

#include "rules/runtime/boundary/IFormatierung.h"
#include "rules/runtime/boundary/IPruefziffernverfahrenDefinition.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace ombrelrules_45_0 {

/// What the verifiers need to know about the tax offices. Belongs to one run. A reference that an operation returns is
/// valid until the next call of that operation.
class IDefdatenSteuernummer {
public:
    /// Pairs of a regular expression and a description.
    using Negativmuster = std::vector<std::pair<std::string, std::string>>;

    virtual ~IDefdatenSteuernummer() = default;

    virtual const IFormatierung& getFormatierung(std::int32_t land) const = 0;
    virtual const IPruefziffernverfahrenDefinition& getPruefziffernverfahren(std::int32_t land, std::int32_t finanzamt,
                                                                             std::int32_t bezirk) const = 0;
    /// A tax number of that Land which matches one of them is invalid.
    virtual const Negativmuster& getNegativmuster(std::int32_t land) const = 0;
    /// The code under which that Land receives filings.
    virtual std::string getFinanzamtsdaten(std::int32_t land) const = 0;

    /// Whether there is an office with this four-digit number.
    virtual bool existsBundesfinanzamtsnummer(std::int32_t finanzamt) const = 0;
    /// Whether there is a Land with this code, such as "BY".
    virtual bool existsLaenderkuerzel(const std::string& kuerzel) const = 0;
    /// Whether the office is accepted for assessment file numbers.
    virtual bool existsEWAzTestBundesfinanzamtnummer(std::int32_t finanzamt) const = 0;
};

} // namespace ombrelrules_45_0
