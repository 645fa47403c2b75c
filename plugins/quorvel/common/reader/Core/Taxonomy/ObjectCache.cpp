/*
 * Maps DOM elements to the objects made from them and resolves hrefs to elements. resolveHref
 * splits an href into document and fragment, asks the DOM for the id, and falls back on
 * resolveFragment, which uses the id maps and follows element pointers. getReferencedObject joins
 * both halves, so it gives null if either the element or its object is not found. The objects are
 * held by plain pointers and are not freed here.
 */
#include "reader/Core/Taxonomy/ObjectCache.h"

#include "reader/Core/Context/ProcessingContext.h"
#include "reader/Core/Text/Names.h"
#include "reader/Core/Text/RuntimeError.h"
#include "reader/Core/Xml/VytNodeUserData.h"

#include <boost/unordered/unordered_flat_map.hpp>

#include <charconv>
#include <vector>

namespace tarmeko_7_43 {
namespace {

const DOMElement* findId(const ObjectCache::IdMap& ids, std::u16string_view id) {
    const auto entry = ids.find(id);
    return entry == ids.end() ? nullptr : entry->second;
}

/// The contents of "element(a)element(/1/2)"; none unless the fragment consists of such parts alone.
std::vector<std::u16string_view> splitElementScheme(std::u16string_view fragment) {
    constexpr std::u16string_view opening = u"element(";
    std::vector<std::u16string_view> contents;
    while (fragment.starts_with(opening) && fragment.ends_with(u')')) {
        const auto [content, rest] = splitAt(fragment.substr(opening.size()), u')');
        contents.push_back(content);
        fragment = rest;
    }
    // Text left over, as in "element(a)b)", discards the parts already found.
    return fragment.empty() ? contents : std::vector<std::u16string_view>();
}

/// `step` is the child's number, counted from 1.
const DOMElement* findChild(const DOMElement& parent, std::u16string_view step) {
    const std::string digits = toUtf8(step);
    std::size_t number = 0;
    // Rejects "2x", where parsing stops early. An empty step or a number too large leaves 0, which
    // matches no child.
    if (std::from_chars(digits.data(), digits.data() + digits.size(), number).ptr != digits.data() + digits.size())
        return nullptr;
    // Counts down: for step 2 the first child meets 2, and the second meets 1 and is returned.
    for (const DOMElement& child : ChildElements(parent))
        if (number-- == 1)
            return &child;
    return nullptr;
}

/// Follows "id", "id/2/3" or "/1/2/3". The first step of the last form stands for the root, whatever it says.
const DOMElement* followElementPointer(std::u16string_view pointer, const ObjectCache::IdMap& ids,
                                       const DOMDocument* document) {
    const bool absolute = pointer.starts_with(u'/');
    if (absolute)
        pointer.remove_prefix(1);
    const DOMElement* root = document ? document->getDocumentElement() : nullptr;
    const DOMElement* element = absolute ? root : findId(ids, substringBefore(pointer, u'/'));
    // "/1/2/3" arrives here as "1/2/3" with the root: the 1 is dropped, then the root's child 2
    // and that element's child 3 are taken. A missing element ends the loop with null.
    for (auto slash = pointer.find(u'/'); element && slash != pointer.npos; slash = pointer.find(u'/')) {
        pointer.remove_prefix(slash + 1);
        element = findChild(*element, substringBefore(pointer, u'/'));
    }
    return element;
}

} // namespace

/// Flat, as it has an entry for every fact and every arc.
struct ObjectCache::ObjectMap : boost::unordered_flat_map<const DOMNode*, XmlBasedObject*> {};

ObjectCache::ObjectCache() : m_objects(std::make_unique<ObjectMap>()) {}

// Stands here because deleting an ObjectMap needs its full definition.
ObjectCache::~ObjectCache() = default;

XmlBasedObject* ObjectCache::getObject(const DOMNode* node) const {
    // A null node finds nothing, since setObject stores only addresses of existing elements.
    // getReferencedObject relies on this.
    const auto entry = m_objects->find(node);
    return entry == m_objects->end() ? nullptr : entry->second;
}

void ObjectCache::setObject(const DOMElement& element, XmlBasedObject& object) {
    // A second object for the same element replaces the first.
    m_objects->insert_or_assign(&element, &object);
}

void ObjectCache::unregisterObject(const DOMElement& element) {
    m_objects->erase(&element);
}

void ObjectCache::clearObjects() {
    m_objects->clear();
}

const DOMElement* ObjectCache::resolveHref(const DOMElement& origin, std::u16string_view href,
                                           ProcessingContext& context) const {
    // An href without "#" counts as a fragment alone. "dir/a.xsd#c1" gives the file name a.xsd and
    // the fragment c1; an empty uri means the document of origin.
    const auto [uri, fragment] = href.find(u'#') == href.npos ? SplitText{{}, href} : splitAt(href, u'#');
    const std::u16string_view fileName = getFileName(uri.empty() ? documentUriOf(origin) : uri);

    // The DOM knows the ids that schema validation has typed as such.
    if (const DOMDocument* document = uri.empty() ? origin.getOwnerDocument() : getDocument(fileName))
        if (const DOMElement* element = document->getElementById(std::u16string(fragment).c_str()))
            return element;
    // The DOM was asked for the fragment as written; here its escapes are decoded, so "c%2E1"
    // becomes "c.1".
    return resolveFragment(fileName, decodePercentEscapes(fragment, context.getTranscoder()));
}

const DOMElement* ObjectCache::resolveFragment(std::u16string_view fileName, std::u16string_view fragment) const {
    const IdMap* ids = getIdMap(fileName);
    if (!ids)
        return nullptr;
    // Checked after the id map is fetched, so a pointer into an unknown document gives null and no
    // exception.
    if (fragment.ends_with(u')') && !m_elementSchemeAllowed)
        throw runtimeError("Das Dokument '", fileName, "' enthaelt eine ungueltige Elementreferenz: ", fragment);

    // The first pointer that leads to an element wins. If none does, the whole fragment is tried
    // as an id.
    for (const std::u16string_view pointer : splitElementScheme(fragment))
        if (const DOMElement* element = followElementPointer(pointer, *ids, getDocument(fileName)))
            return element;
    return findId(*ids, fragment);
}

XmlBasedObject* ObjectCache::getReferencedObject(const DOMElement& origin, std::u16string_view href,
                                                 ProcessingContext& context) const {
    return getObject(resolveHref(origin, href, context));
}

const XMLCh* getIdAttribute(const DOMElement& element) {
    return getAttributeNSOrNull(element, u"", u"id");
}

void registerElementId(std::u16string_view id, const DOMElement& element, ObjectCache::IdMap& ids,
                       ProcessingContext& context) {
    // The first element keeps the id; a repeated one is logged and otherwise ignored.
    if (!ids.try_emplace(id, &element).second)
        context.logInfo(
            "Die id '", id, "' ", [&] { return getLocationText(element); },
            " wurde im betreffenden XML-Dokument bereits fuer ein anderes Element verwendet.");
}

} // namespace tarmeko_7_43
