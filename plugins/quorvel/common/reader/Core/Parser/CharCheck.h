#pragma once

#include "reader/Core/Findings/ResultHandler.h"
#include "reader/Core/Parser/AnnotatingParser.h"

namespace tarmeko_7_43 {

/// Reports the characters that a filing may not hold. It may hold printable ASCII, line ends, the Latin letters of
/// Europe's languages, some signs of Latin-1 and the euro sign; its TransferHeader may hold anything.
class CharCheck final : public AnnotatingParser::ICharCheck {
public:
    CharCheck(const ResultHandler& resultHandler, ProcessingContext& context);

    /// Of attributes only ids are looked at, and only for the middle dot, which XML allows in a name.
    bool isAttributeInScope(const xercesc::XMLAttr& attribute) const override;
    bool isIllegalAttributeChar(char16_t unit) const override;

    bool isIllegalChar(char16_t unit) const override;
    bool isExemptElement(const DOMElement& element) const override;

    /// Lets an allowed character pass, and a tab in an element that holds markup.
    void reportIllegalChar(char16_t unit, std::uint64_t position, const DOMElement& element,
                           const xercesc::XMLAttr* attribute) override;

private:
    const ResultHandler::FehlerVytUnzulaessigesZeichen& m_error;
    ProcessingContext& m_context;
};

} // namespace tarmeko_7_43
