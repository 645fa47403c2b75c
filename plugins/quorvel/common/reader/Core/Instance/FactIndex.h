#pragma once

#include "reader/Core/Xml/QualifiedName.h"

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace tarmeko_7_43 {

class Fact;

using Facts = std::span<const Fact* const>;

/// Facts filed under names, usually those of their concepts. It copies neither, so both must outlive it.
///
/// Names come in their own order, and the facts of a name in the order in which they were added:
/// `for (const auto& [name, facts] : index)`.
class FactIndex {
public:
    /// Files the fact under the name of its concept.
    void add(const Fact& fact);
    void add(const QualifiedName& name, const Fact& fact) { m_facts[name].push_back(&fact); }
    void add(QualifiedName&&, const Fact&) = delete;
    /// Files each fact of another index under the name that it has there.
    void addAll(const FactIndex& other);
    void remove(const QualifiedName& name) { m_facts.erase(name); }

    /// Empty for a name without facts. Good until the next fact of that name is added.
    Facts find(const QualifiedName& name) const;
    /// Null for a name without facts.
    const Fact* findFirst(const QualifiedName& name) const;
    bool contains(const QualifiedName& name) const { return m_facts.contains(name); }

    bool empty() const { return m_facts.empty(); }
    auto begin() const { return m_facts.begin(); }
    auto end() const { return m_facts.end(); }

private:
    std::map<std::reference_wrapper<const QualifiedName>, std::vector<const Fact*>, std::less<QualifiedName>> m_facts;
};

/// Those of the facts that lie in the tuple, at any depth; all for null. They must be in document order.
Facts findFactsInside(const Fact* tuple, Facts facts);

/// The first of the facts that shares its parent with another, and the first such other. Top level counts as a parent.
std::optional<std::pair<const Fact*, const Fact*>> findDuplicateFacts(Facts facts);

} // namespace tarmeko_7_43
