#pragma once

#include "reader/Core/Taxonomy/InstancePart.h"

namespace tarmeko_7_43 {

/// Says under which circumstances the facts of a context hold. Its content is that of its element.
class Scenario final : public InstancePart {
public:
    void accept(IInstancePartHandler& handler, ProcessingContext& context) override;
    void accept(IValidatingInstancePartHandler& handler, ProcessingContext& context) const override;

private:
    void read(const xercesc::DOMElement& element, ProcessingContext& context) override;
};

} // namespace tarmeko_7_43
