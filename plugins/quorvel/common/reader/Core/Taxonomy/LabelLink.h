#pragma once

#include "reader/Core/Taxonomy/SpecialisedLink.h"

#include <map>
#include <utility>

namespace tarmeko_7_43 {

/// A `labelLink`: gives concepts their labels.
class LabelLink final : public SpecialisedLink {
public:
    /// Throws `std::runtime_error` if the link has a label of that `xlink:role` and `xlink:label`, in any language.
    void addLabel(Label& label, ProcessingContext& context);
    const Label* findLabel(std::u16string_view role, std::u16string_view label) const;

    using Link::accept;
    void accept(ITaxonomyPartHandler& handler, ProcessingContext& context) override;
    void accept(IValidatingTaxonomyPartHandler& handler, ProcessingContext& context) const override;

private:
    void read(const xercesc::DOMElement& element, ProcessingContext& context) override;

    std::map<std::pair<std::u16string_view, std::u16string_view>, const Label*> m_labels;
};

} // namespace tarmeko_7_43
