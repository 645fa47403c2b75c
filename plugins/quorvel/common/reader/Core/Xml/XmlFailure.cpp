/*
 * Turns an XMLException into a FatalErrorException that carries the same message and the position
 * stored at a node.
 */
#include "reader/Core/Xml/XmlFailure.h"

#include "reader/Core/Xml/VytNodeUserData.h"

namespace tarmeko_7_43 {

void throwAtPositionOf(const DOMNode& node, const xercesc::XMLException& failure) {
    // Without a position this returns normally, so that withXmlFailuresAt() rethrows the original
    // and an enclosing step can still place it.
    if (const VytNodeUserData* position = findNodeUserData(node))
        throw FatalErrorException(toUtf8(failure.getMessage()), position->getLineNumber(), position->getColumnNumber(),
                                  toUtf8(position->getSystemId()));
}

} // namespace tarmeko_7_43
