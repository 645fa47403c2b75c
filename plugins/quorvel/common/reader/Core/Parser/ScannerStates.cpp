/*
 * Reaches into the private state of Xerces' IGXMLScanner at a start tag, to make room for the next
 * level's validation state and to keep the search for prefixes short in deep documents. Both entry
 * points cast the scanner and go through the free functions below, whose bodies come from the
 * single instantiation of PrivateAccess. For a deep element, shortenPrefixSearch builds a
 * DeepStartTag over the innermost two rows of the element stack and lets it add entries to the
 * parent's row. Those rows belong to the scanner, so each write here changes how it resolves later
 * prefixes.
 */
#include "reader/Core/Parser/ScannerStates.h"

#include "reader/Core/Text/Conversions.h"
#include "reader/Core/Text/Names.h"
#include "reader/Core/Text/StandardUris.h"
#include "reader/Core/Text/Unicode.h"

#include <xercesc/internal/IGXMLScanner.hpp>

#include <algorithm>
#include <span>
#include <string>

namespace tarmeko_7_43 {
namespace {

using xercesc::ElemStack;
using xercesc::IGXMLScanner;
using Row = ElemStack::StackElem;

// Up to this many open elements, shortenPrefixSearch does nothing. The limit also guarantees the
// parent row that DeepStartTag needs.
constexpr XMLSize_t usualDepth = 32;

// These declarations make the friends of PrivateAccess visible to ordinary lookup. Defined only
// inside the template, they could not be found by their plain names, as their parameters are
// Xerces types.
void growToFit(IGXMLScanner& scanner);
ElemStack& openElements(IGXMLScanner& scanner);
/// The root's row first.
std::span<Row*> rows(ElemStack& stack);
void expandMap(ElemStack& stack, Row& row);

// An explicit instantiation is the one place where the language lets us name private members.
template <auto openElementsMember, auto rowsMember, auto depthMember, auto expandMapMember, auto capacityMember,
          auto growMember>
struct PrivateAccess {
    friend void growToFit(IGXMLScanner& scanner) {
        // The depth is also the index of the next level's state: at depth 32 a capacity of 32 is
        // one entry short, so the array must grow. The loop ends only because each call raises the
        // capacity.
        while ((scanner.*openElementsMember).*depthMember >= scanner.*capacityMember)
            (scanner.*growMember)();
    }

    friend ElemStack& openElements(IGXMLScanner& scanner) { return scanner.*openElementsMember; }

    friend std::span<Row*> rows(ElemStack& stack) { return {stack.*rowsMember, stack.*depthMember}; }

    friend void expandMap(ElemStack& stack, Row& row) { (stack.*expandMapMember)(&row); }
};

// This line also generates the bodies of the four friend functions. A second instantiation with
// other members would define the same functions again.
template struct PrivateAccess<&IGXMLScanner::fElemStack, &ElemStack::fStack, &ElemStack::fStackTop,
                              &ElemStack::expandMap, &IGXMLScanner::fElemStateSize, &IGXMLScanner::resizeElemState>;

/// We never choose another.
IGXMLScanner& asDefaultScanner(xercesc::XMLScanner& scanner) {
    // Nothing checks this cast at run time. With another scanner class the member pointers above
    // would reach into the wrong object.
    return static_cast<IGXMLScanner&>(scanner);
}

// Looks at the row's own entries only, not at those of its ancestors.
bool maps(const Row& row, unsigned int prefixId) {
    return std::any_of(row.fMap, row.fMap + row.fMapCount,
                       [prefixId](const xercesc::PrefMapElem& entry) { return entry.fPrefId == prefixId; });
}

/// The open elements of a deep start tag, and what they may map.
class DeepStartTag {
public:
    // `open` must hold at least two rows: with 33 open elements, row 32 is the element and row 31
    // its parent.
    DeepStartTag(IGXMLScanner& scanner, std::span<Row*> open)
        : m_stack(openElements(scanner)), m_element(*open.back()), m_parent(*open[open.size() - 2]),
          m_unknownId(scanner.getUnknownNamespaceId()), m_xmlId(scanner.getXMLNamespaceId()),
          m_xmlnsId(scanner.getXMLNSNamespaceId()) {}

    /// The element's own declarations, which Xerces has just entered, hold for it alone.
    void mapOnParent(const XMLCh* prefix, unsigned int uriId) {
        // An unresolved prefix must not turn into a mapping, and `xml` and `xmlns` have fixed
        // meanings that need no entry.
        if (uriId == m_unknownId || uriId == m_xmlId || uriId == m_xmlnsId)
            return;
        // Id 0 means that the stack's pool does not know the prefix. A prefix that the element
        // declares itself must stay off the parent, or the element's later siblings would see it
        // too. One that the parent already maps would only lengthen its row.
        const unsigned int prefixId = m_stack.getPrefixId(prefix);
        if (prefixId == 0 || maps(m_element, prefixId) || maps(m_parent, prefixId))
            return;
        // The row must grow before the write, since the entry at index fMapCount lies past the end
        // of a full map.
        if (m_parent.fMapCount == m_parent.fMapCapacity)
            expandMap(m_stack, m_parent);
        m_parent.fMap[m_parent.fMapCount].fPrefId = prefixId;
        m_parent.fMap[m_parent.fMapCount].fURIId = uriId;
        ++m_parent.fMapCount;
    }

    /// Xerces resolves the type's prefix as an element's.
    void mapTypePrefix(std::u16string_view typeName) {
        // For text of nothing but whitespace the search gives npos. The minimum turns that into
        // the length, as removing more than the view holds is undefined.
        typeName.remove_prefix(std::min(typeName.find_first_not_of(xmlWhitespace), typeName.size()));
        // The copy supplies the terminating null that a view lacks and mapPrefixToURI needs.
        const std::u16string prefix(splitPrefixedName(typeName).prefix);
        if (prefix.find_first_of(xmlWhitespace) != prefix.npos)
            return;
        bool unknown = false;
        const unsigned int uriId = m_stack.mapPrefixToURI(prefix.c_str(), unknown);
        if (!unknown)
            mapOnParent(prefix.c_str(), uriId);
    }

private:
    ElemStack& m_stack;
    Row& m_element;
    Row& m_parent;
    const unsigned int m_unknownId;
    const unsigned int m_xmlId;
    const unsigned int m_xmlnsId;
};

} // namespace

void reserveScannerState(xercesc::XMLScanner& scanner) {
    growToFit(asDefaultScanner(scanner));
}

void shortenPrefixSearch(xercesc::XMLScanner& scanner, const XMLCh* prefix, unsigned int uriId,
                         const xercesc::RefVectorOf<xercesc::XMLAttr>& attributes, XMLSize_t attributeCount) {
    IGXMLScanner& ownScanner = asDefaultScanner(scanner);
    const std::span<Row*> open = rows(openElements(ownScanner));
    if (open.size() <= usualDepth)
        return;
    DeepStartTag tag(ownScanner, open);
    tag.mapOnParent(prefix ? prefix : u"", uriId);
    // The count comes from the caller, and entries of the vector beyond it are not looked at.
    for (XMLSize_t i = 0; i < attributeCount; ++i) {
        const xercesc::XMLAttr& attribute = *attributes.elementAt(i);
        if (const XMLCh* attributePrefix = attribute.getPrefix(); attributePrefix && *attributePrefix)
            tag.mapOnParent(attributePrefix, attribute.getURIId()); // Without a prefix it has no namespace at all.
        // The attribute is recognised by its namespace, so a document may bind any prefix to it.
        if (toView(scanner.getURIText(attribute.getURIId())) == ns::xsi && toView(attribute.getName()) == u"type")
            tag.mapTypePrefix(toView(attribute.getValue()));
    }
}

} // namespace tarmeko_7_43
