#pragma once

#include "reader/Core/Text/TarmekoException.h"
#include "reader/Core/Xml/Dom.h"

#include <xercesc/util/XMLException.hpp>

namespace tarmeko_7_43 {

/// Throws the failure as a FatalErrorException at the node's position, if the node has one; else does nothing.
void throwAtPositionOf(const DOMNode& node, const xercesc::XMLException& failure);

/// Runs a step that reads the node of a parsed document, or what lies below it. Xerces refuses some texts that its
/// validation let pass, as a `decimals` beyond 32 bits, with an XMLException that knows only its place in Xerces' own
/// source. Here it becomes a FatalErrorException at the node's position, so that its finding stands where those of the
/// parser do. Where such steps nest, the innermost node with a position gives it; without one the XMLException passes.
decltype(auto) withXmlFailuresAt(const DOMNode& node, auto read) {
    try {
        return read();
    } catch (const xercesc::XMLException& failure) {
        throwAtPositionOf(node, failure);
        throw;
    }
}

} // namespace tarmeko_7_43
