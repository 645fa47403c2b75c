#pragma once

#include "reader/Core/Findings/ResultHandler.h"
#include "reader/Core/Numbers/VytRational.h"

namespace tarmeko_7_43 {

/// Turns a fact's value that is no decimal number into a finding. Without a context it throws `std::runtime_error`.
class ResultHandler::DecimalInstErrorHandler final : public VytDecimal::IInstErrorHandler<Fact> {
public:
    explicit DecimalInstErrorHandler(ProcessingContext* context) : m_context(context) {}

    void handleError(std::string_view literal, std::string_view reason, const Fact* origin) const override;

private:
    ProcessingContext* m_context;
};

/// Turns a fact's numerator or denominator that cannot be used into a finding.
class ResultHandler::RatioInstErrorHandler final : public VytRational::IInstErrorHandler<Fact> {
public:
    explicit RatioInstErrorHandler(ProcessingContext& context) : m_context(context) {}

    void handleError(std::string_view literal, std::string_view reason, bool isDenominator,
                     const Fact* origin) const override;

private:
    ProcessingContext& m_context;
};

} // namespace tarmeko_7_43
