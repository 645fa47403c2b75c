#include "reader/Core/Parser/ScannerStates.h"

#include <xercesc/internal/IGXMLScanner.hpp>

namespace tarmeko_7_43 {
namespace {

using xercesc::IGXMLScanner;

constexpr XMLSize_t usualDepth = 32;

void growToFit(IGXMLScanner& scanner);
void declareIfDeep(IGXMLScanner& scanner, const XMLCh* prefix, unsigned int uriId);

// An explicit instantiation is the one place where the language lets us name private members.
template <auto openElements, auto depth, auto capacity, auto grow>
struct PrivateAccess {
    friend void growToFit(IGXMLScanner& scanner) {
        while ((scanner.*openElements).*depth >= scanner.*capacity)
            (scanner.*grow)();
    }

    friend void declareIfDeep(IGXMLScanner& scanner, const XMLCh* prefix, unsigned int uriId) {
        if ((scanner.*openElements).*depth > usualDepth)
            (scanner.*openElements).addPrefix(prefix ? prefix : u"", uriId);
    }
};

template struct PrivateAccess<&IGXMLScanner::fElemStack, &xercesc::ElemStack::fStackTop, &IGXMLScanner::fElemStateSize,
                              &IGXMLScanner::resizeElemState>;

/// We never choose another.
IGXMLScanner& asDefaultScanner(xercesc::XMLScanner& scanner) {
    return static_cast<IGXMLScanner&>(scanner);
}

} // namespace

void reserveScannerState(xercesc::XMLScanner& scanner) {
    growToFit(asDefaultScanner(scanner));
}

void repeatDeepDeclaration(xercesc::XMLScanner& scanner, const XMLCh* prefix, unsigned int uriId) {
    declareIfDeep(asDefaultScanner(scanner), prefix, uriId);
}

} // namespace tarmeko_7_43
