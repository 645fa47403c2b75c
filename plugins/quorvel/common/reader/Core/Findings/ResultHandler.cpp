/*
 * Keeps one bit for each catalogue row, at the index that equals its `FindingId`. Registration
 * only sets bits, and `get` calls `require` to test the bit before it hands out the error object.
 */
#include "reader/Core/Findings/ResultHandler.h"

#include <stdexcept>

namespace tarmeko_7_43 {

using findings::catalogue;

// Findings bound to certain versions start unset, so `get` throws for them until they are
// registered.
ResultHandler::ResultHandler() {
    for (std::size_t index = 0; index < catalogue.size(); ++index)
        m_registered[index] = catalogue[index].versions == versions::always;
}

void ResultHandler::registerVersionDependentHandlers(TaxonomyVersion version) {
    for (std::size_t index = 0; index < catalogue.size(); ++index)
        if (catalogue[index].versions.contains(version))
            m_registered.set(index);
}

void ResultHandler::require(findings::FindingId id) const {
    if (!m_registered.test(static_cast<std::size_t>(id)))
        throw std::runtime_error("Es ist keine ResultHandler-Instanz vom Typ 'struct tarmeko_7_43::ResultHandler::" +
                                 std::string(findings::getRow(id).name) + "' verfuegbar.");
}

} // namespace tarmeko_7_43
