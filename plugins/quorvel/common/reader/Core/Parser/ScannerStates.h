#pragma once

#include <xercesc/internal/XMLScanner.hpp>

namespace tarmeko_7_43 {

/// Makes room in the scanner for the validation state of the next deeper element. To be called at every start tag.
///
/// Xerces 3.2 keeps one state per level of nesting, but grows that array only at elements that belong to a schema, and
/// then only by one doubling. An element of a known namespace below 32 or more foreign ones is thus written past the
/// array's end. No public operation reaches the array, and any document could do this to the host's heap.
void reserveScannerState(xercesc::XMLScanner& scanner);

/// Declares the prefix of the element that has just started once more on that element, if it lies deep.
///
/// For each name Xerces searches the open elements for the declaration, which for 100,000 levels takes many seconds.
void repeatDeepDeclaration(xercesc::XMLScanner& scanner, const XMLCh* prefix, unsigned int uriId);

} // namespace tarmeko_7_43
