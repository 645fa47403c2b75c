#pragma once

#include <string_view>

namespace ombrelrules_45_0 {

/// One country's rule for VAT identification numbers.
struct UstIdNrValidator {
    std::string_view laenderkuerzel;
    /// Takes the number without its country code, and has an answer for any text.
    bool (*check)(std::string_view nummer);
};

/// The member states of the EU, Great Britain ("GB") and Northern Ireland ("XI"). Greece is "EL".
class UstIdNrValidatorRegistry {
public:
    /// Null for any other code. Letter case counts.
    static const UstIdNrValidator* getValidator(std::string_view laenderkuerzel);
};

} // namespace ombrelrules_45_0
