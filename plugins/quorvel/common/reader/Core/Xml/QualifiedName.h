#pragma once

#include <xercesc/dom/DOMNode.hpp>

#include <compare>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace tarmeko_7_43 {

/// A namespace URI and a local name. Names are ordered by their hash, not by the alphabet, and findings follow that
/// order, so neither the hash nor the order may change. Copies share their texts, and so are cheap to make and compare.
class QualifiedName {
public:
    QualifiedName() = default;
    QualifiedName(std::u16string_view namespaceUri, std::u16string_view localName);

    /// Resolves a name such as "xbrli:item" with the declarations in scope at the node. An undeclared prefix stands in
    /// for its namespace. A name without a prefix has no namespace, even where a default one is declared.
    QualifiedName(std::u16string_view prefixedName, const xercesc::DOMNode& scope);

    /// As the constructor above, but a name without a prefix takes the default namespace in scope.
    static QualifiedName withDefaultNamespace(std::u16string_view prefixedName, const xercesc::DOMNode& scope);

    struct Parts {
        std::u16string_view namespaceUri;
        std::u16string_view localName;
    };
    /// The parts of the name that withDefaultNamespace gives, without making it. They lie in the text and the DOM.
    static Parts partsWithDefaultNamespace(std::u16string_view prefixedName, const xercesc::DOMNode& scope);

    /// The name of an element or attribute.
    static QualifiedName of(const xercesc::DOMNode& node);

    const std::u16string& getNamespaceUri() const { return getTexts().namespaceUri; }
    const std::u16string& getLocalName() const { return getTexts().localName; }
    std::uint64_t getHash() const { return m_hash; }

    bool is(std::u16string_view namespaceUri, std::u16string_view localName) const;

    /// "{namespace}local", or the local name alone when there is no namespace.
    std::u16string toString() const;

    /// The hash of the name with these parts, for looking one up without making it.
    static std::uint64_t computeHash(std::u16string_view namespaceUri, std::u16string_view localName);

    /// Negative, zero or positive: by hash, then by the lengths of local name and namespace, then by their bytes.
    static int compare(const QualifiedName& a, const QualifiedName& b) {
        if (a.m_hash != b.m_hash)
            return a.m_hash < b.m_hash ? -1 : 1;
        return a == b ? 0 : compareTexts(a.getTexts(), b.getTexts());
    }

    friend bool operator==(const QualifiedName& a, const QualifiedName& b) {
        return a.m_hash == b.m_hash && (a.m_texts == b.m_texts || a.is(b.getNamespaceUri(), b.getLocalName()));
    }
    friend std::strong_ordering operator<=>(const QualifiedName& a, const QualifiedName& b) {
        return compare(a, b) <=> 0;
    }

private:
    struct Texts {
        std::u16string namespaceUri;
        std::u16string localName;
    };

    static const Texts& noTexts();
    static int compareTexts(const Texts& a, const Texts& b);
    const Texts& getTexts() const { return m_texts ? *m_texts : noTexts(); }

    std::uint64_t m_hash = 0;
    std::shared_ptr<const Texts> m_texts;
};

/// As the constructor of QualifiedName, but a name without a prefix takes the given namespace.
QualifiedName resolveQName(const xercesc::DOMNode& scope, std::u16string_view prefixedName,
                           std::u16string_view defaultNamespace);

} // namespace tarmeko_7_43

template <>
struct std::hash<tarmeko_7_43::QualifiedName> {
    std::size_t operator()(const tarmeko_7_43::QualifiedName& name) const noexcept { return name.getHash(); }
};
