/*
 * Turns namespace URIs and local names, or prefixed names read in the scope of a node, into hashed
 * names. The ways to resolve a prefixed name differ in what one without a prefix gets: no
 * namespace, a given one, or the default one in scope. The hash is computed once, at construction,
 * and decides comparisons first; compareTexts settles only a tie between different names.
 */
#include "reader/Core/Xml/QualifiedName.h"

#include "reader/Core/Text/ByteOrder.h"
#include "reader/Core/Text/Names.h"
#include "reader/Core/Xml/Dom.h"

#include <algorithm>

namespace tarmeko_7_43 {
namespace {

std::uint64_t djb2(std::u16string_view text) {
    // Works on UTF-16 units and wraps at 64 bits. "a" gives 5381 * 33 + 97 = 177670.
    std::uint64_t hash = 5381;
    for (const char16_t unit : substringBefore(text, u'\0'))
        hash = hash * 33 + unit;
    return hash;
}

/// As ==, which goes through a wide text unit by unit.
bool haveSameBytes(std::u16string_view a, std::u16string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

int lengthDifference(const std::u16string& a, const std::u16string& b) {
    return static_cast<int>(std::ssize(a) - std::ssize(b));
}

} // namespace

// Copies both texts, so the views need to last only for this call.
QualifiedName::QualifiedName(std::u16string_view namespaceUri, std::u16string_view localName)
    : m_hash(computeHash(namespaceUri, localName)),
      m_texts(std::make_shared<Texts>(Texts{std::u16string(namespaceUri), std::u16string(localName)})) {}

QualifiedName::QualifiedName(std::u16string_view prefixedName, const xercesc::DOMNode& scope)
    : QualifiedName(resolveQName(scope, prefixedName, u"")) {}

QualifiedName QualifiedName::withDefaultNamespace(std::u16string_view prefixedName, const xercesc::DOMNode& scope) {
    const auto [namespaceUri, localName] = partsWithDefaultNamespace(prefixedName, scope);
    return {namespaceUri, localName};
}

QualifiedName::Parts QualifiedName::partsWithDefaultNamespace(std::u16string_view prefixedName,
                                                              const xercesc::DOMNode& scope) {
    const auto [prefix, localName] = splitPrefixedName(prefixedName);
    // Without a default namespace in scope, the fallback for a name without a prefix is the empty
    // prefix itself, which means no namespace.
    return {lookupNamespace(scope, prefix).value_or(prefix), localName};
}

QualifiedName QualifiedName::of(const xercesc::DOMNode& node) {
    return {namespaceOf(node), localNameOf(node)};
}

bool QualifiedName::is(std::u16string_view namespaceUri, std::u16string_view localName) const {
    return haveSameBytes(getLocalName(), localName) && haveSameBytes(getNamespaceUri(), namespaceUri);
}

std::u16string QualifiedName::toString() const {
    const auto& [namespaceUri, localName] = getTexts();
    if (namespaceUri.empty())
        return localName;
    std::u16string text;
    // The two extra units are the braces.
    text.reserve(namespaceUri.size() + localName.size() + 2);
    text.append(u"{").append(namespaceUri).append(u"}").append(localName);
    return text;
}

std::uint64_t QualifiedName::computeHash(std::u16string_view namespaceUri, std::u16string_view localName) {
    // Equal parts cancel out, so two empty texts give 0, the hash of a default-constructed name,
    // and the two compare equal. Swapped parts also share a hash, so equal hashes alone do not
    // prove equal names.
    return djb2(namespaceUri) ^ djb2(localName);
}

const QualifiedName::Texts& QualifiedName::noTexts() {
    // Stands in for the texts of a default-constructed name. It is static because callers keep
    // references into it.
    static const Texts none;
    return none;
}

// Lengths come before content: with equal hashes, the local name "b" would sort before "aa".
int QualifiedName::compareTexts(const Texts& a, const Texts& b) {
    if (const int order = lengthDifference(a.localName, b.localName))
        return order;
    if (const int order = lengthDifference(a.namespaceUri, b.namespaceUri))
        return order;
    if (const int order = ByteOrder::compare(a.localName, b.localName))
        return order;
    return ByteOrder::compare(a.namespaceUri, b.namespaceUri);
}

QualifiedName resolveQName(const xercesc::DOMNode& scope, std::u16string_view prefixedName,
                           std::u16string_view defaultNamespace) {
    const auto [prefix, localName] = splitPrefixedName(prefixedName);
    // The scope is consulted only when there is a prefix.
    return {prefix.empty() ? defaultNamespace : lookupNamespace(scope, prefix).value_or(prefix), localName};
}

} // namespace tarmeko_7_43
