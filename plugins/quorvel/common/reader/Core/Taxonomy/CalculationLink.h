#pragma once

#include "reader/Core/Taxonomy/SpecialisedLink.h"

namespace tarmeko_7_43 {

/// A `calculationLink`: says which items sum up to which.
class CalculationLink final : public SpecialisedLink {
public:
    using Link::accept;
    void accept(ITaxonomyPartHandler& handler, ProcessingContext& context) override;
    void accept(IValidatingTaxonomyPartHandler& handler, ProcessingContext& context) const override;

private:
    void read(const xercesc::DOMElement& element, ProcessingContext& context) override;
};

} // namespace tarmeko_7_43
