#pragma once

#include "reader/Core/Instance/Instance.h"

#include <xercesc/dom/DOMDocument.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tarmeko_7_43 {

/// A text or an attribute of the envelope, and the position of its element.
struct EnvelopeValue {
    std::u16string text;
    std::uint64_t line;
    std::uint64_t column;
};

/// By the element's local name, or by "Element_attribute". Those of one key are in document order.
using EnvelopeValues = std::multimap<std::u16string, EnvelopeValue, std::less<>>;

/// Turns a validated payload, an envelope or a bare instance, into one `Instance` for each `xbrl` element.
class InstanceReader {
public:
    /// The finished instances in document order. Gives the context a new instance object cache.
    ///
    /// Throws `AbortException`, once it has reported why, for a reference to a taxonomy before the first instance, and
    /// `std::runtime_error` for a repeated id of a context or unit.
    std::vector<std::shared_ptr<Instance>> read(const xercesc::DOMDocument& document, ProcessingContext& context);

    /// What the last `read` found in the payload blocks outside their instances.
    const EnvelopeValues& getEnvelopeValues() const { return m_envelopeValues; }

    /// Reads the element as a fact of the concept, and hands that to the instance.
    static Fact& createFact(const xercesc::DOMElement& element, Instance& instance, ProcessingContext& context,
                            const Concept& reported);

private:
    enum class State { outside, inPayloadBlock, inInstance };

    /// The state that holds below an element.
    struct Scope {
        const xercesc::DOMElement* element;
        State state;
    };

    /// Says whether the walk goes on into the element's children.
    using ElementHandler = bool (InstanceReader::*)(const xercesc::DOMElement&, ProcessingContext&);

    static ElementHandler findHandler(const xercesc::DOMElement& element);
    bool processElement(const xercesc::DOMElement& element, ProcessingContext& context);

    bool handlePayloadBlock(const xercesc::DOMElement& element, ProcessingContext& context);
    bool handleXbrl(const xercesc::DOMElement& element, ProcessingContext& context);
    bool handleReference(const xercesc::DOMElement& element, ProcessingContext& context);
    bool handleInstancePart(const xercesc::DOMElement& element, ProcessingContext& context);
    const Concept* findConcept(const xercesc::DOMElement& element, const Taxonomy* taxonomy);
    void processOtherElement(const xercesc::DOMElement& element, ProcessingContext& context);
    void recordEnvelopeElement(const xercesc::DOMElement& element);

    State getCurrentState() const { return m_path.back().state; }
    Instance& getCurrentInstance(ProcessingContext& context);

    /// From the root down to the element being read.
    std::vector<Scope> m_path;
    std::vector<std::shared_ptr<Instance>> m_instances;
    EnvelopeValues m_envelopeValues;
    /// By the addresses of namespace and local name, since a document keeps each name only once.
    std::map<std::pair<const XMLCh*, const XMLCh*>, const Concept*> m_concepts;
};

} // namespace tarmeko_7_43
