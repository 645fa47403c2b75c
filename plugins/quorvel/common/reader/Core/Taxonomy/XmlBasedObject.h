#pragma once

#include <xercesc/dom/DOMAttr.hpp>
#include <xercesc/dom/DOMElement.hpp>

#include <cstdint>
#include <string>
#include <string_view>

namespace tarmeko_7_43 {

class ProcessingContext;

/// The base of every object of the taxonomy and instance models.
///
/// An object is bound to its element once, by `initialize`. Its texts are views into the element's document, which
/// must outlive it. The const operations allocate nothing in that document, so any number of threads may share them.
class XmlBasedObject {
public:
    /// The object cache that `initialize` enters an object into.
    enum class Registration { none, taxonomy, instance };

    XmlBasedObject(const XmlBasedObject&) = delete;
    XmlBasedObject& operator=(const XmlBasedObject&) = delete;
    virtual ~XmlBasedObject() = default;

    /// Binds the object to `element`, registers it and lets it read the element. Throws `std::runtime_error`
    /// for `Registration::taxonomy` unless this run is building the taxonomy, and `FatalErrorException` at the element
    /// for a text that Xerces cannot read.
    void initialize(const xercesc::DOMElement& element, Registration registration, ProcessingContext& context);
    void registerInCache(const xercesc::DOMElement& element, Registration registration, ProcessingContext& context);

    /// Null for an object that is not read from an element, such as a network or a standard role.
    const xercesc::DOMElement* getElement() const { return m_element; }
    const xercesc::DOMElement* getParentElement() const;
    std::u16string_view getNamespaceURI() const { return m_namespaceURI; }
    std::u16string_view getLocalName() const { return m_localName; }

    /// The element's `id`; empty if it has none.
    std::u16string_view getNameText() const { return m_id; }
    /// How messages name the object; by default its `id`.
    virtual std::u16string getName() const { return std::u16string(m_id); }

    /// Grows with every object created. See `CreationOrder`.
    std::uint64_t getSerial() const { return m_serial; }

    /// By default, whether `compare` gives 0. An object without an element equals only itself.
    virtual bool isEqual(const XmlBasedObject& other) const {
        return m_element && other.m_element ? compare(other) == 0 : this == &other;
    }

    /// Orders two bound objects by the structure of their elements: name, number of children, `xml:lang`, text,
    /// attributes, then the descendants in document order. Negative, zero or positive. Texts count as they stand,
    /// except that whitespace alone between the child elements of an element counts as no text.
    int compare(const XmlBasedObject& other) const;
    /// Compares the attributes alone, in any order, without namespace declarations and the ignored ones.
    int compareAttributes(const XmlBasedObject& other) const;

    virtual int compareName(const XmlBasedObject& other) const;
    /// By default compares the text directly below the two elements, as `compare` takes it.
    virtual int compareContent(const XmlBasedObject& other) const;
    /// Whether the comparisons leave `attribute` out.
    virtual bool isIgnoredAttribute(const xercesc::DOMAttr& /*attribute*/) const { return false; }

protected:
    XmlBasedObject();

    /// Takes from the element what the class needs. The object is already bound and registered.
    virtual void read(const xercesc::DOMElement& /*element*/, ProcessingContext& /*context*/) {}

private:
    const xercesc::DOMElement* m_element = nullptr;
    std::u16string_view m_id;
    std::u16string_view m_namespaceURI;
    std::u16string_view m_localName;
    std::uint64_t m_serial;
};

/// Orders objects by their age, null first. Unlike the order of their addresses, it is the same in every run.
struct CreationOrder {
    bool operator()(const XmlBasedObject* a, const XmlBasedObject* b) const {
        return b && (!a || a->getSerial() < b->getSerial());
    }
};

} // namespace tarmeko_7_43
