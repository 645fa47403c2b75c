/*
 * Supplies the embedded print template and the factory for the classes it names. Both are handed
 * to the print call in preparePrint.
 */
#include "plugins/quorvel/common/print/PrintSetup.h"

#include "plugins/quorvel/common/print/TarmekoVorbereitung.h"
#include "vexoorx2/print/attendants/BasicIteratorAttendant.h"
#include "vexoorx2/print/attendants/PropertyPublisherAttendant.h"
#include "vexoorx2/print/conditions/Bedingungen.h"

namespace vexo::tarmeko {

/// Defined by the build.
std::string_view compressedTemplate();

orx2::PrintUtils::CompressedTemplate builtInTemplate() {
    return {compressedTemplate(), QUORVEL_TEMPLATE_SIZE};
}

print2::ObjectFactory makePrintClasses(std::string pluginId) {
    using namespace print2;
    using std::make_unique;

    ObjectFactory factory;
    // This class has its own allocator because its objects need the plug-in id, which a plain
    // ObjectAllocator is not given. The id is moved, so it cannot be used again below.
    factory.registerAllocator("TarmekoVorbereitung", make_unique<TarmekoVorbereitung::Allocator>(std::move(pluginId)));
    // The string is what a template is matched against; it has to stay even if the C++ class is
    // renamed.
    factory.registerAllocator("BasicIteratorAttendant", make_unique<ObjectAllocator<BasicIteratorAttendant>>());
    factory.registerAllocator("PropertyPublisherAttendant", make_unique<ObjectAllocator<PropertyPublisherAttendant>>());
    factory.registerAllocator("Bedingung_nichtFuerFABestimmt",
                              make_unique<ObjectAllocator<Bedingung_nichtFuerFABestimmt>>());
    return factory;
}

} // namespace vexo::tarmeko
