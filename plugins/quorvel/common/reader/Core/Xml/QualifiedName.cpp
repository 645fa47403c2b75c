#include "reader/Core/Xml/QualifiedName.h"

#include "reader/Core/Text/ByteOrder.h"
#include "reader/Core/Text/Names.h"
#include "reader/Core/Xml/Dom.h"

namespace tarmeko_7_43 {
namespace {

std::uint64_t djb2(std::u16string_view text) {
    std::uint64_t hash = 5381;
    for (const char16_t unit : substringBefore(text, u'\0'))
        hash = hash * 33 + unit;
    return hash;
}

int lengthDifference(const std::u16string& a, const std::u16string& b) {
    return static_cast<int>(std::ssize(a) - std::ssize(b));
}

} // namespace

QualifiedName::QualifiedName(std::u16string_view namespaceUri, std::u16string_view localName)
    : m_hash(computeHash(namespaceUri, localName)), m_localName(localName), m_namespaceUri(namespaceUri) {}

QualifiedName::QualifiedName(std::u16string_view prefixedName, const xercesc::DOMNode& scope)
    : QualifiedName(resolveQName(scope, prefixedName, u"")) {}

QualifiedName QualifiedName::withDefaultNamespace(std::u16string_view prefixedName, const xercesc::DOMNode& scope) {
    const auto [prefix, localName] = splitPrefixedName(prefixedName);
    return {lookupNamespace(scope, prefix).value_or(prefix), localName};
}

QualifiedName QualifiedName::of(const xercesc::DOMNode& node) {
    return {namespaceOf(node), localNameOf(node)};
}

std::u16string QualifiedName::toString() const {
    return m_namespaceUri.empty() ? m_localName : u'{' + m_namespaceUri + u'}' + m_localName;
}

std::uint64_t QualifiedName::computeHash(std::u16string_view namespaceUri, std::u16string_view localName) {
    return djb2(namespaceUri) ^ djb2(localName);
}

int QualifiedName::compare(const QualifiedName& a, const QualifiedName& b) {
    if (a.m_hash != b.m_hash)
        return a.m_hash < b.m_hash ? -1 : 1;
    if (a == b)
        return 0;
    if (const int order = lengthDifference(a.m_localName, b.m_localName))
        return order;
    if (const int order = lengthDifference(a.m_namespaceUri, b.m_namespaceUri))
        return order;
    if (const int order = ByteOrder::compare(a.m_localName, b.m_localName))
        return order;
    return ByteOrder::compare(a.m_namespaceUri, b.m_namespaceUri);
}

QualifiedName resolveQName(const xercesc::DOMNode& scope, std::u16string_view prefixedName,
                           std::u16string_view defaultNamespace) {
    const auto [prefix, localName] = splitPrefixedName(prefixedName);
    return {prefix.empty() ? defaultNamespace : lookupNamespace(scope, prefix).value_or(prefix), localName};
}

} // namespace tarmeko_7_43
