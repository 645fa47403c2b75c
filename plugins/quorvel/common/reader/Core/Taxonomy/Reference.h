#pragma once

#include "reader/Core/Taxonomy/Resource.h"

namespace tarmeko_7_43 {

/// What a taxonomy cites for a concept. The parts of the reference are the children of its element.
class Reference final : public Resource {
public:
    using Resource::accept;
    void accept(ITaxonomyPartHandler& handler, ProcessingContext& context) override;
    void accept(IValidatingTaxonomyPartHandler& handler, ProcessingContext& context) const override;

private:
    void read(const xercesc::DOMElement& element, ProcessingContext& context) override;
};

} // namespace tarmeko_7_43
