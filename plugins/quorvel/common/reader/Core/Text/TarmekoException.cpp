/*
 * Composes the exceptions' messages and stores where a failure arose. The base constructor takes
 * the message alone, so a position has to be added through setPosition(), as FatalErrorException
 * does while it is being built.
 */
#include "reader/Core/Text/TarmekoException.h"

#include "reader/Core/Text/Unicode.h"

namespace tarmeko_7_43 {

void TarmekoException::setPosition(std::uint64_t line, std::uint64_t column, std::string systemId) {
    m_line = line;
    m_column = column;
    m_systemId = std::move(systemId);
}

FatalErrorException::FatalErrorException(std::string message, std::uint64_t line, std::uint64_t column,
                                         std::string systemId)
    : TarmekoException(std::move(message)) {
    setPosition(line, column, std::move(systemId));
}

// The message is made from the parameters because the base is initialised before m_baseUri and
// m_resourceSystemId exist.
UnsupportedResourceException::UnsupportedResourceException(std::u16string_view baseUri,
                                                           std::u16string_view resourceSystemId)
    : TarmekoException("Über die Base URI '" + toUtf8(baseUri) +
                       "' wurde eine nicht unterstützte Ressource angefordert ('" + toUtf8(resourceSystemId) + "')."),
      m_baseUri(baseUri), m_resourceSystemId(resourceSystemId) {}

UnsupportedResourceException::UnsupportedResourceException(std::u16string_view targetNamespace)
    : TarmekoException("Es wurde kein Schema fuer den targetNamespace '" + toUtf8(targetNamespace) + "' gefunden.") {}

} // namespace tarmeko_7_43
