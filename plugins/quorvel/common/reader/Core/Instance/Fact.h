#pragma once

#include "reader/Core/Instance/FactIndex.h"
#include "reader/Core/Instance/XbrlDecimals.h"
#include "reader/Core/Numbers/VytDecimal.h"
#include "reader/Core/Taxonomy/Concept.h"
#include "reader/Core/Taxonomy/InstancePart.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tarmeko_7_43 {

/// What an instance reports for a concept: an item with its value, or a tuple of further facts.
/// It owns none of the objects that it points at.
class Fact final : public InstancePart, public VytDecimal::IInstErrorHandler<Fact> {
public:
    /// The inferred precision of a fact that is exact, or does not say how exact it is.
    static constexpr std::int32_t unlimitedPrecision = -1;

    explicit Fact(const Concept& reported) : m_concept(reported) {}

    const Concept& getConcept() const { return m_concept; }
    const QualifiedName& getQName() const { return m_concept.getQName(); }
    /// The concept's local name, which also names the fact in messages.
    const std::u16string& getConceptName() const { return getQName().getLocalName(); }
    std::u16string getName() const override { return getConceptName(); }

    bool isTuple() const { return m_concept.isTuple(); }
    bool isNumeric() const { return m_concept.getType().isNumericItemType(); }
    bool isMonetary() const { return m_concept.getType().isMonetaryItemType(); }
    bool isPure() const { return m_concept.getType().isPureItemType(); }
    bool isShares() const { return m_concept.getType().isSharesItemType(); }

    /// As written; empty if the attribute is absent.
    std::u16string_view getContextRef() const { return m_contextRef; }
    std::u16string_view getUnitRef() const { return m_unitRef; }
    /// Null if the reference is absent, as it is on a tuple, or names nothing of its kind.
    const Context* getContext() const { return m_context; }
    const Unit* getUnit() const { return m_unit; }
    /// The id of the context; empty if there is none.
    std::u16string_view getContextId() const { return m_context ? m_contextRef : std::u16string_view(); }

    /// The tuple around the fact; null at top level.
    const Fact* getParent() const { return m_parent; }
    bool hasSameParent(const Fact& other) const { return m_parent == other.m_parent; }
    /// Whether the tuple is around the fact, at any depth.
    bool isInside(const Fact& tuple) const;
    Facts getChildren() const { return m_children; }
    std::span<const Footnote* const> getFootnotes() const { return m_footnotes; }

    /// Holds only for `xsi:nil="true"`, not for "1".
    bool isNil() const { return m_nil; }
    /// All text in the element, untrimmed. Throws `std::runtime_error` for a nil fact and for a tuple.
    const std::u16string& getValue() const;
    /// That text as a number, which is parsed once. A text that is none goes to the handler every time.
    VytDecimal getNumber(const VytDecimal::IInstErrorHandler<Fact>& onError) const;
    /// That number, rounded to the inferred precision.
    VytDecimal getRoundedNumber(const VytDecimal::IInstErrorHandler<Fact>& onError) const {
        return getNumber(onError).roundToPrecision(m_inferredPrecision);
    }
    /// Throws `std::runtime_error`. Pass the fact as its own handler where a bad number is not worth a finding.
    [[noreturn]] void handleError(std::string_view literal, std::string_view reason, const Fact* origin) const override;

    /// False for a fraction, and for a fact whose type is unknown.
    bool canHavePrecision() const {
        return m_concept.getType().getTypeDefinition() && !m_concept.getType().isFraction();
    }
    const XbrlDecimals& getDecimals() const { return m_decimals; }
    const XbrlDecimals& getPrecision() const { return m_precision; }
    /// The number of significant digits, from `decimals` or else from `precision`.
    std::int32_t getInferredPrecision() const { return m_inferredPrecision; }

    /// Two numeric facts are compared at the lower of their precisions, and unrounded if one is unlimited. That throws
    /// `std::runtime_error` unless both hold a number. Any others are compared as texts.
    bool hasEqualValue(const Fact& other) const;
    /// Ignores outer spaces. False if either is nil.
    bool hasEqualLexicalValue(const Fact& other) const;

    void accept(IInstancePartHandler& handler, ProcessingContext& context) override;
    void accept(IValidatingInstancePartHandler& handler, ProcessingContext& context) const override;
    /// Offers the fact and all facts in it, in document order.
    void acceptAll(IValidatingInstancePartHandler& handler, ProcessingContext& context) const override;

    // For the transfer to the tax balance sheet. Each changes the element too.

    /// The fact is no longer nil.
    void setValue(std::u16string value);
    void setDecimalsTwo();
    void clearNil();

    // While the instance is built.

    void setContext(const Context* context) { m_context = context; }
    void setUnit(const Unit* unit) { m_unit = unit; }
    void addChild(Fact& child);
    void removeChild(const Fact& child) { std::erase(m_children, &child); }
    void addFootnote(const Footnote& footnote) { m_footnotes.push_back(&footnote); }

private:
    void read(const xercesc::DOMElement& element, ProcessingContext& context) override;
    void logCreation(ProcessingContext& context) const;
    void updateInferredPrecision();
    xercesc::DOMElement& editElement();

    const Concept& m_concept;
    const Context* m_context = nullptr;
    const Unit* m_unit = nullptr;
    std::u16string_view m_contextRef;
    std::u16string_view m_unitRef;

    std::u16string m_value;
    mutable std::optional<VytDecimal> m_number;
    XbrlDecimals m_decimals;
    XbrlDecimals m_precision;
    std::int32_t m_inferredPrecision = unlimitedPrecision;
    bool m_nil = false;

    const Fact* m_parent = nullptr;
    std::vector<const Fact*> m_children;
    std::vector<const Footnote*> m_footnotes;
};

/// Offers each of the facts, and after each the facts in it, however deep they nest.
void walkFacts(Facts facts, auto visit) {
    std::vector<const Fact*> pending(facts.rbegin(), facts.rend());
    while (!pending.empty()) {
        const Fact& fact = *pending.back();
        pending.pop_back();
        visit(fact);
        pending.insert(pending.end(), fact.getChildren().rbegin(), fact.getChildren().rend());
    }
}

} // namespace tarmeko_7_43
