#pragma once

#include "reader/Core/Taxonomy/Resource.h"

namespace tarmeko_7_43 {

/// A note on facts of an instance.
class Footnote final : public Resource {
public:
    /// All text below the element.
    std::u16string_view getText() const { return m_text; }
    /// The element's own `xml:lang`; empty if it has none.
    std::u16string_view getLang() const { return m_lang; }

    using Resource::accept;
    void accept(IInstancePartHandler& handler, ProcessingContext& context) override;
    void accept(IValidatingInstancePartHandler& handler, ProcessingContext& context) const override;

private:
    void read(const xercesc::DOMElement& element, ProcessingContext& context) override;

    std::u16string m_text;
    std::u16string_view m_lang;
};

} // namespace tarmeko_7_43
