#pragma once

#include "reader/Core/Dimensions/DimensionalXmlBasedObject.h"

namespace tarmeko_7_43 {

/// The part of a context in which the dimensions of a hypercube are given.
enum class ContextElement { segment, scenario };

/// Whether a fact must lie within the hypercube or outside it.
enum class Relation { all, notAll };

/// What a has-hypercube arc says.
struct HasHypercube {
    Relation relation;
    ContextElement contextElement;
    bool closed; ///< The context element may hold nothing but the hypercube's dimensions.
};

/// A concept that a hypercube applies to. Its children are the domain members that inherit the hypercube.
class PrimaryItem final : public DimensionalXmlBasedObject {
public:
    PrimaryItem(const Concept& item, std::u16string_view role, HasHypercube terms)
        : DimensionalXmlBasedObject(item, role), m_terms(terms) {}

    const HasHypercube& getTerms() const { return m_terms; }
    Relation getRelation() const { return m_terms.relation; }
    ContextElement getContextElement() const { return m_terms.contextElement; }
    bool isClosed() const { return m_terms.closed; }

    void addChild(DimensionalXmlBasedObject& child, ProcessingContext& context) override;
    void dump(unsigned level, std::ostream& out) const override;
    void accept(ITaxonomyPartHandler& handler, ProcessingContext& context) override;
    void accept(IValidatingTaxonomyPartHandler& handler, ProcessingContext& context) const override;
    void acceptAll(IValidatingTaxonomyPartHandler& handler, ProcessingContext& context) const override;

private:
    HasHypercube m_terms;
};

/// The names that XBRL Dimensions gives to the values.
constexpr std::string_view toString(ContextElement element) {
    return element == ContextElement::segment ? "segment" : "scenario";
}

constexpr std::string_view toString(Relation relation) {
    return relation == Relation::all ? "all" : "notAll";
}

} // namespace tarmeko_7_43
