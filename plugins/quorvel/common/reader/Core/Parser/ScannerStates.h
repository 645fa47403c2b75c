#pragma once

#include <xercesc/framework/XMLAttr.hpp>
#include <xercesc/internal/XMLScanner.hpp>
#include <xercesc/util/RefVectorOf.hpp>

namespace tarmeko_7_43 {

/// Makes room in the scanner for the validation state of the next deeper element. To be called at every start tag.
///
/// Xerces 3.2 keeps one state per level of nesting, but grows that array only at elements that belong to a schema, and
/// then only by one doubling. An element of a known namespace below 32 or more foreign ones is thus written past the
/// array's end. No public operation reaches the array, and any document could do this to the host's heap.
void reserveScannerState(xercesc::XMLScanner& scanner);

/// Maps each prefix that the element which has just started took from its ancestors once more on its parent, if the
/// element lies deep: those of its name and its attributes, and that of its xsi:type. To be called at every start tag.
///
/// For each prefix Xerces searches the open elements from the innermost outwards, so 100,000 levels that all use a
/// prefix of the root take minutes. Mapped on the parent of its last use, a prefix is found within three levels,
/// whether its users nest or stand side by side deep down. The parent sees the same mapping already.
void shortenPrefixSearch(xercesc::XMLScanner& scanner, const XMLCh* prefix, unsigned int uriId,
                         const xercesc::RefVectorOf<xercesc::XMLAttr>& attributes, XMLSize_t attributeCount);

} // namespace tarmeko_7_43
