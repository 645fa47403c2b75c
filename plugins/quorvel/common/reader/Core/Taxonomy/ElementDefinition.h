#pragma once

#include "reader/Core/Taxonomy/TaxonomyPart.h"
#include "reader/Core/Xml/QualifiedName.h"

namespace tarmeko_7_43 {

/// An element declaration of a taxonomy schema that is no concept.
class ElementDefinition final : public TaxonomyPart {
public:
    const QualifiedName& getQName() const { return m_name; }

    void accept(ITaxonomyPartHandler& handler, ProcessingContext& context) override;
    void accept(IValidatingTaxonomyPartHandler& handler, ProcessingContext& context) const override;

private:
    void read(const xercesc::DOMElement& element, ProcessingContext& context) override;

    QualifiedName m_name;
};

} // namespace tarmeko_7_43
