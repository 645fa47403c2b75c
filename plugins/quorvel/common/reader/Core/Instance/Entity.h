#pragma once

#include "reader/Core/Instance/Segment.h"

namespace tarmeko_7_43 {

/// The company that the facts of a context are about.
class Entity final : public InstancePart {
public:
    /// Both are those of the first `identifier`; empty if there is none.
    std::u16string_view getScheme() const { return m_scheme; }
    const std::u16string& getIdentifier() const { return m_identifier; }

    /// Null if it has none.
    const Segment* getSegment() const { return m_segment; }
    void setSegment(const Segment& segment) { m_segment = &segment; }

    /// The text between the children of two entities plays no part.
    int compareContent(const XmlBasedObject& other) const override;

    void accept(IInstancePartHandler& handler, ProcessingContext& context) override;
    void accept(IValidatingInstancePartHandler& handler, ProcessingContext& context) const override;
    void acceptAll(IValidatingInstancePartHandler& handler, ProcessingContext& context) const override;

private:
    void read(const xercesc::DOMElement& element, ProcessingContext& context) override;

    std::u16string_view m_scheme;
    std::u16string m_identifier;
    const Segment* m_segment = nullptr;
};

} // namespace tarmeko_7_43
