#pragma once

#include <xercesc/dom/DOMDocument.hpp>
#include <xercesc/internal/XMLScanner.hpp>
#include <xercesc/util/RefHash3KeysIdPool.hpp>
#include <xercesc/validators/schema/SchemaElementDecl.hpp>

#include <cstddef>
#include <memory>
#include <vector>

namespace tarmeko_7_43 {

// Xerces keeps the names of a document in hash tables of a fixed number of buckets. A document of many different names
// would thus take time that grows with the square of their number. These keep each bucket short. They reach private
// members of Xerces 3.2, and must be looked at again when it is upgraded.

/// The scanner's table of the elements that no grammar declares, one for every name and namespace that it met.
///
/// That table hashes the local name alone, so that one name in many namespaces fills a single bucket. Once it holds
/// enough, the scanner is given a new one, and the full ones are kept until no element refers to them. A name that
/// occurs again after that is entered anew, which changes nothing but the memory it takes.
class UndeclaredElements {
public:
    using Table = xercesc::RefHash3KeysIdPool<xercesc::SchemaElementDecl>;

    UndeclaredElements();
    UndeclaredElements(const UndeclaredElements&) = delete;
    UndeclaredElements& operator=(const UndeclaredElements&) = delete;
    ~UndeclaredElements();

    /// To be called at every start tag, after the scanner has found the element's declaration.
    void keepShort(xercesc::XMLScanner& scanner);

    /// Frees the tables put aside. Only when no open element, child list or content model refers to their elements:
    /// at the start of a document.
    void release();

private:
    std::vector<std::unique_ptr<Table>> m_full;
};

/// A document's table of the names of its elements and attributes, which it shares among its nodes.
class DocumentNames {
public:
    /// To be called before a node gets names of its own: `count` is at most the number of new names that it brings.
    void keepShort(xercesc::DOMDocument& document, std::size_t count);

    /// For a new document.
    void reset() { m_possible = 0; }

private:
    /// The names that the table may hold, at most.
    std::size_t m_possible = 0;
};

} // namespace tarmeko_7_43
