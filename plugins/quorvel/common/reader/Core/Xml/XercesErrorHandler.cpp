/*
 * Brings the warnings, errors and fatal errors of a Xerces parse together in handleParseError(),
 * which logs the message with its location, remembers anything worse than a warning, and then
 * either throws or passes the exception on to the context.
 */
#include "reader/Core/Xml/XercesErrorHandler.h"

#include "reader/Core/Text/LogRecord.h"
#include "reader/Core/Text/TarmekoException.h"

#include <iostream>

namespace tarmeko_7_43 {
namespace {

constexpr std::string_view xmlParseCode = "170105000";

std::string describe(const xercesc::SAXParseException& exception) {
    return logText(exception.getMessage(), " (URI: ", exception.getSystemId(), ", Zeile: ", exception.getLineNumber(),
                   ", Spalte: ", exception.getColumnNumber(), ")");
}

} // namespace

void XercesErrorHandler::handleParseError(const xercesc::SAXParseException& exception, Level level) {
    if (!m_context)
        std::cerr << describe(exception) << '\n';
    else if (ILogger& logger = m_context->getLogger(); logger.isDebugEnabled())
        logger.debug(describe(exception));

    // Set before the throw below, so that hasErrors() is true after a fatal error too.
    if (level != Level::warning)
        m_hasErrors = true;
    if (level == Level::fatal)
        throw FatalErrorException(toUtf8(exception.getMessage()), exception.getLineNumber(),
                                  exception.getColumnNumber(), toUtf8(exception.getSystemId()));
    // A fatal error has left by its exception and is not reported here as well.
    if (m_context)
        m_context->reportSaxError(xmlParseCode, exception);
}

} // namespace tarmeko_7_43
