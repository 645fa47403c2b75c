#pragma once

#include "reader/Core/Taxonomy/SpecialisedLink.h"

#include <unordered_map>

namespace tarmeko_7_43 {

/// A `referenceLink`: gives concepts their references.
class ReferenceLink final : public SpecialisedLink {
public:
    /// Throws `std::runtime_error` if the link has a reference of that `xlink:label`, in any role.
    void addReference(Reference& reference, ProcessingContext& context);
    const Reference* findReference(std::u16string_view label) const;

    using Link::accept;
    void accept(ITaxonomyPartHandler& handler, ProcessingContext& context) override;
    void accept(IValidatingTaxonomyPartHandler& handler, ProcessingContext& context) const override;

private:
    void read(const xercesc::DOMElement& element, ProcessingContext& context) override;

    std::unordered_map<std::u16string_view, const Reference*> m_references;
};

} // namespace tarmeko_7_43
