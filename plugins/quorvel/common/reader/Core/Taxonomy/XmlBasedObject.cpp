/*
 * Binds an object to its DOM element and orders two objects by the content of their elements.
 * `initialize` copies the identifying fields, registers the object in the cache of the instance or
 * of the taxonomy, and then lets the object read its element. `compare` goes from cheap to costly
 * checks, and the first difference decides: name, number of children, language, text, attributes,
 * and finally the descendants. Values with a boolean or numeric schema type are compared by value,
 * others by their characters.
 */
#include "reader/Core/Taxonomy/XmlBasedObject.h"

#include "reader/Core/Context/ProcessingContext.h"
#include "reader/Core/Taxonomy/Taxonomy.h"
#include "reader/Core/Text/ByteOrder.h"
#include "reader/Core/Text/Conversions.h"
#include "reader/Core/Text/RuntimeError.h"
#include "reader/Core/Text/StandardUris.h"
#include "reader/Core/Xml/Dom.h"
#include "reader/Core/Xml/XmlFailure.h"
#include "reader/Core/Xml/XsdValues.h"

#include <algorithm>
#include <atomic>
#include <optional>

namespace tarmeko_7_43 {

namespace {

std::uint64_t nextSerial() {
    // Objects may be created on several threads at once. Relaxed order is enough, as the counter
    // has to give distinct numbers but does not publish other data.
    static std::atomic<std::uint64_t> next = 0;
    return next.fetch_add(1, std::memory_order_relaxed);
}

int compareCounts(std::size_t a, std::size_t b) {
    // Subtracting the counts themselves would wrap around, as they are unsigned. For 3 and 5 this
    // gives 0 - 1 = -1.
    return (a > b) - (a < b);
}

// Length decides before content, so "b" comes before "aa".
int compareShorterFirst(std::u16string_view a, std::u16string_view b) {
    return a.size() != b.size() ? compareCounts(a.size(), b.size()) : ByteOrder::compare(a, b);
}

int compareNames(const DOMNode& a, const DOMNode& b) {
    if (const int order = compareShorterFirst(localNameOf(a), localNameOf(b)))
        return order;
    return compareShorterFirst(namespaceOf(a), namespaceOf(b));
}

int compareChildCounts(const DOMElement& a, const DOMElement& b) {
    return compareCounts(a.getChildElementCount(), b.getChildElementCount());
}

/// The text directly below the element as it stands. Whitespace alone between child elements is only layout and
/// counts as no text.
std::u16string comparedTextOf(const DOMElement& element) {
    std::u16string text = textOf(element);
    if (element.getFirstElementChild() && isWhitespace(text))
        text.clear();
    return text;
}

/// Two NaNs are unequal, and keep the order of the objects that they stand in.
class ValueComparison {
public:
    ValueComparison(const XmlBasedObject& a, const XmlBasedObject& b)
        : m_keyOfA(a.getSerial()), m_keyOfB(b.getSerial()) {
        // Two objects over one element share a key, so they do not count as different owners of a
        // NaN. `compareContent` and `compareAttributes` get here without the early return in
        // `compare`.
        if (a.getElement() == b.getElement())
            m_keyOfB = m_keyOfA;
    }

    int ofTexts(const DOMElement& a, const DOMElement& b) const {
        const std::u16string textOfA = comparedTextOf(a);
        const std::u16string textOfB = comparedTextOf(b);
        const auto order = byType(a, textOfA, textOfB);
        // Tests whether a typed result exists, not whether it is nonzero. A typed result of 0
        // stands, and a different spelling such as "1.0" and "1.00" no longer matters.
        return order ? *order : compareShorterFirst(textOfA, textOfB);
    }

    int ofAttributes(const DOMAttr& a, const DOMAttr& b) const {
        const std::u16string_view valueOfA = toView(a.getValue());
        const std::u16string_view valueOfB = toView(b.getValue());
        const auto order = byType(a, valueOfA, valueOfB);
        // Plain character order, unlike for texts: as attribute values, "aa" comes before "b".
        return order ? *order : valueOfA.compare(valueOfB);
    }

private:
    // The schema type of the first node is applied to both values; no result means that the caller
    // compares them as strings.
    std::optional<int> byType(const DOMNode& typed, std::u16string_view a, std::u16string_view b) const {
        if (hasBooleanSchemaType(typed))
            return compareXsdBoolean(a, b);
        if (hasNumericSchemaType(typed))
            return compareDoubleValues(a, b, m_keyOfA, m_keyOfB);
        return std::nullopt;
    }

    std::uint64_t m_keyOfA;
    std::uint64_t m_keyOfB;
};

// Sorting by name makes the order in which attributes are written irrelevant. Namespace
// declarations are left out, as are the attributes that the judge ignores.
std::vector<const DOMAttr*> comparedAttributesOf(const DOMElement& element, const XmlBasedObject& judge) {
    std::vector<const DOMAttr*> attributes = attributesOf(element);
    std::erase_if(attributes, [&](const DOMAttr* attribute) {
        return namespaceOf(*attribute) == ns::xmlns || judge.isIgnoredAttribute(*attribute);
    });
    std::ranges::sort(attributes, [](const DOMAttr* a, const DOMAttr* b) { return compareNames(*a, *b) < 0; });
    return attributes;
}

int compareAttributeSets(const DOMElement& a, const DOMElement& b, const XmlBasedObject& judge,
                         const ValueComparison& values) {
    const auto attributesOfA = comparedAttributesOf(a, judge);
    const auto attributesOfB = comparedAttributesOf(b, judge);
    // Equal counts keep the index in the loop below within both vectors.
    if (const int order = compareCounts(attributesOfA.size(), attributesOfB.size()))
        return order;
    for (std::size_t i = 0; i < attributesOfA.size(); ++i) {
        // Names are checked before values, so the values compared belong to the same attribute.
        // `x="1" y="2"` and `y="2" x="1"` come out equal.
        if (const int order = compareNames(*attributesOfA[i], *attributesOfB[i]))
            return order;
        if (const int order = values.ofAttributes(*attributesOfA[i], *attributesOfB[i]))
            return order;
    }
    return 0;
}

/// The two elements have equally many children, and so has every pair that compares equal: the walks stay in step.
int compareDescendants(const DOMElement& rootOfA, const DOMElement& rootOfB, const XmlBasedObject& judge,
                       const ValueComparison& values) {
    const DOMElement* a = &rootOfA;
    const DOMElement* b = &rootOfB;
    // The walk starts below the roots, whose own text and attributes `compare` has already dealt
    // with.
    while ((a = nextElementBelow(rootOfA, *a))) {
        b = nextElementBelow(rootOfB, *b);
        if (const int order = compareNames(*a, *b))
            return order;
        if (const int order = values.ofTexts(*a, *b))
            return order;
        if (const int order = compareAttributeSets(*a, *b, judge, values))
            return order;
        // Has to be settled before the walks move on. If one element had two children and its
        // partner one, the next steps would pair unrelated elements, or `b` would run out and be
        // dereferenced as null.
        if (const int order = compareChildCounts(*a, *b))
            return order;
    }
    return 0;
}

} // namespace

XmlBasedObject::XmlBasedObject() : m_serial(nextSerial()) {}

void XmlBasedObject::initialize(const DOMElement& element, Registration registration, ProcessingContext& context) {
    m_element = &element;
    m_id = attributeOf(element, u"id");
    m_namespaceURI = namespaceOf(element);
    m_localName = localNameOf(element);
    registerInCache(element, registration, context);
    // Runs last, so `read` can rely on the fields above and on the registration. If it throws, the
    // object has already been registered.
    withXmlFailuresAt(element, [&] { read(element, context); });
}

void XmlBasedObject::registerInCache(const DOMElement& element, Registration registration, ProcessingContext& context) {
    if (registration == Registration::instance) {
        context.getInstanceObjectCache().registerObject(*this, element, context);
    } else if (registration == Registration::taxonomy) {
        // A published taxonomy is read by other threads without locks, so just the run that is
        // creating one may add to its cache.
        if (!context.isCreatingTaxonomy())
            throw runtimeError("Tried to modify taxonomy although not responsible");
        TaxonomyObjectCache& cache = context.getNewTaxonomy()->getObjectCache();
        cache.registerObject(*this, element, context);
        cache.registerId(element, context);
    }
}

const DOMElement* XmlBasedObject::getParentElement() const {
    return m_element ? tarmeko_7_43::getParentElement(*m_element) : nullptr;
}

int XmlBasedObject::compare(const XmlBasedObject& other) const {
    // Also covers two objects that both have no element. Past this point each of them must have
    // one.
    if (m_element == other.m_element)
        return 0;
    const DOMElement& a = *m_element;
    const DOMElement& b = *other.m_element;
    if (const int order = compareName(other))
        return order;
    // More than a shortcut: `compareDescendants` relies on the roots having equally many children.
    if (const int order = compareChildCounts(a, b))
        return order;
    if (const int order = attributeOf(a, ns::xml, u"lang").compare(attributeOf(b, ns::xml, u"lang")))
        return order;
    if (const int order = compareContent(other))
        return order;
    if (const int order = compareAttributes(other))
        return order;
    // This object acts as judge for both sides, so its `isIgnoredAttribute` decides which
    // attributes of the other are skipped too.
    return compareDescendants(a, b, *this, {*this, other});
}

int XmlBasedObject::compareAttributes(const XmlBasedObject& other) const {
    return compareAttributeSets(*m_element, *other.m_element, *this, {*this, other});
}

int XmlBasedObject::compareName(const XmlBasedObject& other) const {
    return compareNames(*m_element, *other.m_element);
}

int XmlBasedObject::compareContent(const XmlBasedObject& other) const {
    return ValueComparison(*this, other).ofTexts(*m_element, *other.m_element);
}

} // namespace tarmeko_7_43
