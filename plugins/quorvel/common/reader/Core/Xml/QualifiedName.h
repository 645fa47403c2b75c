#pragma once

#include <xercesc/dom/DOMNode.hpp>

#include <compare>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace tarmeko_7_43 {

/// A namespace URI and a local name. Names are ordered by their hash, not by the alphabet, and findings follow that
/// order, so neither the hash nor the order may change.
class QualifiedName {
public:
    QualifiedName() = default;
    QualifiedName(std::u16string_view namespaceUri, std::u16string_view localName);

    /// Resolves a name such as "xbrli:item" with the declarations in scope at the node. An undeclared prefix stands in
    /// for its namespace. A name without a prefix has no namespace, even where a default one is declared.
    QualifiedName(std::u16string_view prefixedName, const xercesc::DOMNode& scope);

    /// As the constructor above, but a name without a prefix takes the default namespace in scope.
    static QualifiedName withDefaultNamespace(std::u16string_view prefixedName, const xercesc::DOMNode& scope);

    /// The name of an element or attribute.
    static QualifiedName of(const xercesc::DOMNode& node);

    const std::u16string& getNamespaceUri() const { return m_namespaceUri; }
    const std::u16string& getLocalName() const { return m_localName; }
    std::uint64_t getHash() const { return m_hash; }

    bool is(std::u16string_view namespaceUri, std::u16string_view localName) const {
        return m_localName == localName && m_namespaceUri == namespaceUri;
    }

    /// "{namespace}local", or the local name alone when there is no namespace.
    std::u16string toString() const;

    /// The hash of the name with these parts, for looking one up without making it.
    static std::uint64_t computeHash(std::u16string_view namespaceUri, std::u16string_view localName);

    /// Negative, zero or positive: by hash, then by the lengths of local name and namespace, then by their bytes.
    static int compare(const QualifiedName& a, const QualifiedName& b);

    friend bool operator==(const QualifiedName&, const QualifiedName&) = default;
    friend std::strong_ordering operator<=>(const QualifiedName& a, const QualifiedName& b) {
        return compare(a, b) <=> 0;
    }

private:
    std::uint64_t m_hash = 0; // First, so that == looks at it first.
    std::u16string m_localName;
    std::u16string m_namespaceUri;
};

/// As the constructor of QualifiedName, but a name without a prefix takes the given namespace.
QualifiedName resolveQName(const xercesc::DOMNode& scope, std::u16string_view prefixedName,
                           std::u16string_view defaultNamespace);

} // namespace tarmeko_7_43

template <>
struct std::hash<tarmeko_7_43::QualifiedName> {
    std::size_t operator()(const tarmeko_7_43::QualifiedName& name) const noexcept { return name.getHash(); }
};
