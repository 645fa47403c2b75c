#pragma once

#include <xercesc/dom/DOMDocument.hpp>
#include <xercesc/dom/DOMElement.hpp>

#include <memory>
#include <string_view>
#include <unordered_map>

namespace tarmeko_7_43 {

class ProcessingContext;
class XmlBasedObject;

/// Finds what an XLink `href` points at within one model, a taxonomy or an instance.
///
/// It remembers which object was made from which element; a subclass keeps the documents and their ids.
/// Documents are known by the file name of their URI alone. The cache owns nothing: objects and documents must
/// outlive their entries. The const operations allocate nothing in a DOM, so any number of threads may share them.
class ObjectCache {
public:
    /// The elements of one document by their `id`. The keys point into that document.
    using IdMap = std::unordered_map<std::u16string_view, const xercesc::DOMElement*>;

    ObjectCache();
    virtual ~ObjectCache();

    /// Records that `object` was made from `element`, in place of any earlier object.
    virtual void registerObject(XmlBasedObject& object, const xercesc::DOMElement& element,
                                ProcessingContext& context) = 0;
    /// Enters the element's `id`, if it has one, into the id map of its document.
    virtual void registerId(const xercesc::DOMElement& element, ProcessingContext& context) = 0;
    virtual void addDocument(const xercesc::DOMDocument& document) = 0;

    /// Both give null for a file name that is unknown.
    virtual const xercesc::DOMDocument* getDocument(std::u16string_view fileName) const = 0;
    virtual const IdMap* getIdMap(std::u16string_view fileName) const = 0;

    /// The object made from `node`; null if there is none, or no node.
    XmlBasedObject* getObject(const xercesc::DOMNode* node) const;
    void unregisterObject(const xercesc::DOMElement& element);

    /// The element that `href`, written at `origin`, points at, or null. The fragment is an id or a sequence of
    /// XPointer `element()` parts; an `href` without '#' is all fragment.
    const xercesc::DOMElement* resolveHref(const xercesc::DOMElement& origin, std::u16string_view href,
                                           ProcessingContext& context) const;
    /// The object made from the element that `resolveHref` finds, or null.
    XmlBasedObject* getReferencedObject(const xercesc::DOMElement& origin, std::u16string_view href,
                                        ProcessingContext& context) const;

    /// From now on an `element()` fragment makes `resolveHref` throw `std::runtime_error`.
    void disallowElementScheme() { m_elementSchemeAllowed = false; }

protected:
    void setObject(const xercesc::DOMElement& element, XmlBasedObject& object);
    void clearObjects();

private:
    const xercesc::DOMElement* resolveFragment(std::u16string_view fileName, std::u16string_view fragment) const;

    struct ObjectMap;
    std::unique_ptr<ObjectMap> m_objects;
    bool m_elementSchemeAllowed = true;
};

/// The value of the element's `id` attribute; null if it has none.
const XMLCh* getIdAttribute(const xercesc::DOMElement& element);

/// Enters `id`, which must point into the element's document. A taken id stays with its first element, and is logged.
void registerElementId(std::u16string_view id, const xercesc::DOMElement& element, ObjectCache::IdMap& ids,
                       ProcessingContext& context);

} // namespace tarmeko_7_43
