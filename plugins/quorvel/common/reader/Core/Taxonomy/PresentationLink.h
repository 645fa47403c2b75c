/*
 * Declares the link kind that replaces the two taxonomy overloads of `accept`.
 */
#pragma once

#include "reader/Core/Taxonomy/SpecialisedLink.h"

namespace tarmeko_7_43 {

/// A `presentationLink`: arranges concepts for display.
class PresentationLink final : public SpecialisedLink {
public:
    using Link::accept;
    // Without the using-declaration above, these two overrides would hide the other `accept`
    // overloads of `Link`.
    void accept(ITaxonomyPartHandler& handler, ProcessingContext& context) override;
    void accept(IValidatingTaxonomyPartHandler& handler, ProcessingContext& context) const override;

private:
    void read(const xercesc::DOMElement& element, ProcessingContext& context) override;
};

} // namespace tarmeko_7_43
