#pragma once

#include "reader/Core/Numbers/VytDecimal.h"
#include "reader/Core/Taxonomy/XLinkPart.h"

#include <cstdint>
#include <span>
#include <vector>

namespace tarmeko_7_43 {

/// A child of an extended link that relates everything under one label to everything under another.
/// Reading an arc whose `order` or `weight` is no decimal throws `std::runtime_error`.
class Arc final : public XLinkPart {
public:
    using Targets = std::span<const XmlBasedObject* const>;

    /// The `id`, or else the tag as written.
    std::u16string getName() const override;
    std::u16string_view getTagName() const { return getElement()->getTagName(); }
    std::u16string_view getType() const;
    /// Whether this is one of the six arc elements of XBRL 2.1.
    bool isStandardArc() const;
    /// Null until a link has taken the arc.
    const Link* getLink() const { return m_link; }

    /// The labels of the two ends.
    std::u16string_view getFrom() const { return m_from; }
    std::u16string_view getTo() const { return m_to; }
    /// What the labels stand for, each object once. A locator without a target gives a null entry;
    /// a label that names nothing gives none.
    Targets getFromTargets() const { return m_fromTargets; }
    Targets getToTargets() const { return m_toTargets; }

    /// The `xlink:arcrole` as written.
    std::u16string_view getArcroleText() const { return m_arcroleText; }
    /// Its definition; null if the arcrole is neither a standard one nor has an `arcroleRef`.
    const ArcRole* getArcRole() const { return m_arcRole; }
    /// The URI that the definition gives, or else the one written.
    std::u16string_view getArcroleUri() const;

    /// The `xbrldt:targetRole` as written, and its definition if it has a `roleRef`. Only a run with
    /// dimensional validation looks the definition up.
    std::u16string_view getTargetRoleText() const;
    const Role* getTargetRole() const { return m_targetRole; }

    const VytDecimal& getOrder() const { return m_order; }
    const VytDecimal& getWeight() const { return m_weight; }
    std::int32_t getPriority() const { return m_priority; }
    bool isProhibited() const { return m_prohibited; }
    std::u16string_view getPreferredLabel() const { return m_preferredLabel; }

    /// Zero for two arcs of one network that are equivalent, so that one overrides or prohibits the other.
    static int compare(const Arc& a, const Arc& b);
    static bool isLess(const Arc& a, const Arc& b) { return compare(a, b) < 0; }
    bool isEqual(const XmlBasedObject& other) const override;
    bool isIgnoredAttribute(const xercesc::DOMAttr& attribute) const override;

    void accept(ITaxonomyPartHandler& handler, ProcessingContext& context) override;
    void accept(IValidatingTaxonomyPartHandler& handler, ProcessingContext& context) const override;
    void accept(IInstancePartHandler& handler, ProcessingContext& context) override;
    void accept(IValidatingInstancePartHandler& handler, ProcessingContext& context) const override;

    // While the model is built.

    void setLink(const Link& link) { m_link = &link; }
    void setArcRole(const ArcRole* arcRole) { m_arcRole = arcRole; }
    void setTargetRole(const Role* role) { m_targetRole = role; }
    /// Looks both labels up in the arc's link, whose locators must be resolved.
    void resolve(ProcessingContext& context);

private:
    void read(const xercesc::DOMElement& element, ProcessingContext& context) override;

    const Link* m_link = nullptr;
    const ArcRole* m_arcRole = nullptr;
    const Role* m_targetRole = nullptr;
    std::u16string_view m_from;
    std::u16string_view m_to;
    std::u16string_view m_arcroleText;
    std::u16string_view m_preferredLabel;
    std::vector<const XmlBasedObject*> m_fromTargets;
    std::vector<const XmlBasedObject*> m_toTargets;
    VytDecimal m_order{1};
    VytDecimal m_weight{0};
    std::int32_t m_priority = 0;
    bool m_prohibited = false;
};

} // namespace tarmeko_7_43
