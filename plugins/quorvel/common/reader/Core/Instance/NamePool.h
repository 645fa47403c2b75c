#pragma once

#include "reader/Core/Xml/QualifiedName.h"

#include <unordered_set>

namespace tarmeko_7_43 {

/// Makes equal names copies of one, which saves their memory and the comparison of their texts.
class NamePool {
public:
    const QualifiedName& share(QualifiedName name) { return *m_names.insert(std::move(name)).first; }

private:
    std::unordered_set<QualifiedName> m_names;
};

} // namespace tarmeko_7_43
