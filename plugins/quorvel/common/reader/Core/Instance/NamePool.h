#pragma once

#include "reader/Core/Xml/QualifiedName.h"

#include <unordered_set>

namespace tarmeko_7_43 {

/// Makes equal names copies of one, which saves their memory and the comparison of their texts.
class NamePool {
public:
    const QualifiedName& share(QualifiedName name) { return *m_names.insert(std::move(name)).first; }

    /// The same for a name of these parts; a name that the pool has is not made again.
    const QualifiedName& share(QualifiedName::Parts parts) {
        const Key key{QualifiedName::computeHash(parts.namespaceUri, parts.localName), parts};
        if (const auto found = m_names.find(key); found != m_names.end())
            return *found;
        return *m_names.emplace(parts.namespaceUri, parts.localName).first;
    }

private:
    struct Key {
        std::uint64_t hash;
        QualifiedName::Parts parts;
    };

    struct Hash {
        using is_transparent = void;
        std::size_t operator()(const QualifiedName& name) const noexcept { return name.getHash(); }
        std::size_t operator()(const Key& key) const noexcept { return key.hash; }
    };

    struct Equal {
        using is_transparent = void;
        bool operator()(const QualifiedName& a, const QualifiedName& b) const { return a == b; }
        bool operator()(const Key& key, const QualifiedName& name) const {
            return key.hash == name.getHash() && name.is(key.parts.namespaceUri, key.parts.localName);
        }
        bool operator()(const QualifiedName& name, const Key& key) const { return (*this)(key, name); }
    };

    std::unordered_set<QualifiedName, Hash, Equal> m_names;
};

} // namespace tarmeko_7_43
