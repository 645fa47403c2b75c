#include "reader/Core/Parser/GuardedParser.h"

#include "reader/Core/Text/Unicode.h"

#include <xercesc/validators/DTD/DTDEntityDecl.hpp>

namespace tarmeko_7_43 {
namespace {

/// For a whole document. Xerces' own limit of 50,000 lets one long entity be repeated until memory runs out.
constexpr XMLSize_t entityExpansionLimit = 100;

bool canMultiply(std::u16string_view entityValue) {
    constexpr std::size_t harmlessLength = 100;
    return entityValue.size() > harmlessLength || entityValue.find_first_of(u"&%") != entityValue.npos;
}

} // namespace

GuardedParser::GuardedParser(xercesc::XMLGrammarPool* pool)
    : XercesDOMParser(nullptr, xercesc::XMLPlatformUtils::fgMemoryManager, pool) {
    m_limits.setEntityExpansionLimit(entityExpansionLimit);
    setSecurityManager(&m_limits);
    setDisableDefaultEntityResolution(true);
}

void GuardedParser::startIntSubset() {
    XercesDOMParser::startIntSubset();
    m_withheld.clear(); // A parse that failed may have left some.
}

void GuardedParser::entityDecl(const xercesc::DTDEntityDecl& declaration, bool isParameter, bool isIgnored) {
    XercesDOMParser::entityDecl(declaration, isParameter, isIgnored);
    if (isIgnored || !canMultiply(toView(declaration.getValue())))
        return;
    auto& entity = const_cast<xercesc::DTDEntityDecl&>(declaration);
    m_withheld.push_back({&entity, entity.getValue()});
    const std::u16string reference = (isParameter ? u'%' : u'&') + std::u16string(entity.getName()) + u';';
    entity.setValue(reference.c_str());
}

void GuardedParser::endIntSubset() {
    for (const auto& [declaration, value] : m_withheld)
        declaration->setValue(value.c_str());
    m_withheld.clear();
    XercesDOMParser::endIntSubset();
}

} // namespace tarmeko_7_43
