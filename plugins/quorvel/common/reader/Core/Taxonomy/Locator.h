#pragma once

#include "reader/Core/Taxonomy/XLinkPart.h"

namespace tarmeko_7_43 {

class ObjectCache;

/// A child of an extended link that gives a label to an element elsewhere: a concept, a resource or a fact.
class Locator final : public XLinkPart {
public:
    /// The `xlink:label`, which also names the locator in messages.
    std::u16string_view getLabel() const { return m_label; }
    std::u16string getName() const override { return std::u16string(m_label); }

    /// Null until a link has taken the locator.
    const Link* getLink() const { return m_link; }
    void setLink(const Link& link) { m_link = &link; }

    /// What the `xlink:href` points at; null before `resolve`, and if no object was made from that element.
    const XmlBasedObject* getTarget() const { return m_target; }
    void resolve(const ObjectCache& objects, ProcessingContext& context);

    void accept(ITaxonomyPartHandler& handler, ProcessingContext& context) override;
    void accept(IValidatingTaxonomyPartHandler& handler, ProcessingContext& context) const override;
    void accept(IInstancePartHandler& handler, ProcessingContext& context) override;
    void accept(IValidatingInstancePartHandler& handler, ProcessingContext& context) const override;

private:
    void read(const xercesc::DOMElement& element, ProcessingContext& context) override;

    std::u16string_view m_label;
    const Link* m_link = nullptr;
    const XmlBasedObject* m_target = nullptr;
};

} // namespace tarmeko_7_43
