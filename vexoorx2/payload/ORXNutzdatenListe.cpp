/*
 * Finds the payload list of a request by a checked cast and logs its blocks one after another.
 */
#include "vexoorx2/payload/ORXNutzdatenListe.h"

#include "vexoorx2/host/Log.h"

namespace vexo::orx2 {

ORXNutzdatenListe* ORXNutzdatenListe::of(iface::IProcessingRequest& request) {
    return dynamic_cast<ORXNutzdatenListe*>(request.getNutzdaten());
}

void ORXNutzdatenListe::dump() const {
    logInfo("ORXNutzdatenListe  Nutzdatenliste mit ", size(), " Nutzdatensaetzen:");
    for (std::size_t index = 0; index < size(); ++index) {
        // The log counts from 1, while `at` counts from 0.
        logDebug("ORXNutzdatenListe  - ", index + 1, ". Nutzdatensatz:");
        at(index).dump();
    }
}

} // namespace vexo::orx2
