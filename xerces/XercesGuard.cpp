/*
 * Starts Xerces when the first guard is made and lets all guards share that one initialisation.
 */
#include "xerces/XercesGuard.h"

#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>

#include <stdexcept>
#include <type_traits>

static_assert(std::is_same_v<XMLCh, char16_t>, "Wide text passes between Xerces and std::u16string without a copy");

namespace vexo {

class XercesGuard::Library {
public:
    Library() {
        try {
            xercesc::XMLPlatformUtils::Initialize();
        } catch (const xercesc::XMLException&) {
            throw std::runtime_error("Xerces konnte nicht initialisiert werden.");
        }
    }

    // Does not run when the constructor threw, so Terminate is called only after a successful
    // Initialize.
    ~Library() { xercesc::XMLPlatformUtils::Terminate(); }

    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
};

XercesGuard::XercesGuard() {
    // Initialised once, even with several threads; if that throws, the next guard tries again.
    // Each guard's share can keep the library alive beyond this static.
    static const auto library = std::make_shared<const Library>();
    m_library = library;
}

} // namespace vexo
