#pragma once

#include "reader/Core/Taxonomy/InstancePart.h"

namespace tarmeko_7_43 {

/// Narrows the entity of a context down to a part of it. Its content is that of its element.
class Segment final : public InstancePart {
public:
    void accept(IInstancePartHandler& handler, ProcessingContext& context) override;
    void accept(IValidatingInstancePartHandler& handler, ProcessingContext& context) const override;

private:
    void read(const xercesc::DOMElement& element, ProcessingContext& context) override;
};

} // namespace tarmeko_7_43
