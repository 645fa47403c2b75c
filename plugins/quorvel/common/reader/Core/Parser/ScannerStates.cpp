#include "reader/Core/Parser/ScannerStates.h"

#include <xercesc/internal/IGXMLScanner.hpp>

namespace tarmeko_7_43 {
namespace {

using xercesc::IGXMLScanner;

void growToFit(IGXMLScanner& scanner);

// An explicit instantiation is the one place where the language lets us name private members.
template <auto openElements, auto depth, auto capacity, auto grow>
struct PrivateAccess {
    friend void growToFit(IGXMLScanner& scanner) {
        while ((scanner.*openElements).*depth >= scanner.*capacity)
            (scanner.*grow)();
    }
};

template struct PrivateAccess<&IGXMLScanner::fElemStack, &xercesc::ElemStack::fStackTop, &IGXMLScanner::fElemStateSize,
                              &IGXMLScanner::resizeElemState>;

} // namespace

void reserveScannerState(xercesc::XMLScanner& scanner) {
    growToFit(static_cast<IGXMLScanner&>(scanner)); // The default scanner; we never choose another.
}

} // namespace tarmeko_7_43
