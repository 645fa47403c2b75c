#pragma once

#include "reader/Core/Taxonomy/InstancePart.h"
#include "reader/Core/Xml/QualifiedName.h"

#include <compare>
#include <set>

namespace tarmeko_7_43 {

/// What a numeric fact is measured in: a product of measures, or a ratio of two. Units are compared by their
/// measures alone, and a measure that is written twice counts once.
class Unit final : public InstancePart {
public:
    using Measures = std::set<QualifiedName>;

    /// Those outside a `divide`.
    const Measures& getMeasures() const { return m_measures; }
    const Measures& getNumeratorMeasures() const { return m_numerator; }
    const Measures& getDenominatorMeasures() const { return m_denominator; }

    bool hasDivide() const { return !m_numerator.empty() || !m_denominator.empty(); }
    /// True for a unit without any measure, which stands for no unit at all.
    bool isDefault() const { return m_measures.empty() && !hasDivide(); }

    bool isEqual(const XmlBasedObject& other) const override;
    /// By the measures, then by the numerator, then by the denominator.
    std::strong_ordering operator<=>(const Unit& other) const;
    bool operator==(const Unit& other) const { return (*this <=> other) == 0; }

    void accept(IInstancePartHandler& handler, ProcessingContext& context) override;
    void accept(IValidatingInstancePartHandler& handler, ProcessingContext& context) const override;

private:
    void read(const xercesc::DOMElement& element, ProcessingContext& context) override;

    Measures m_measures;
    Measures m_numerator;
    Measures m_denominator;
};

/// Orders units by their measures, null first.
struct UnitPtrLess {
    bool operator()(const Unit* a, const Unit* b) const { return b && (!a || *a < *b); }
};

} // namespace tarmeko_7_43
