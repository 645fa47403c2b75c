#pragma once

#include <memory>
#include <typeindex>
#include <vector>

namespace tarmeko_7_43 {

/// Keeps with a taxonomy what the layers above derive from it once: at most one object of each type.
///
/// Objects are added while the taxonomy is built, at the latest in the hook of `Discovery::beforePublishing`.
/// Afterwards all runs share them, so they are immutable. They may point into the taxonomy and at objects that
/// were added before them.
class TaxonomyAnnex {
public:
    TaxonomyAnnex() = default;
    TaxonomyAnnex(const TaxonomyAnnex&) = delete;
    TaxonomyAnnex& operator=(const TaxonomyAnnex&) = delete;

    ~TaxonomyAnnex() {
        while (!m_entries.empty())
            m_entries.pop_back();
    }

    template <class T, class... Arguments>
    const T& emplace(Arguments&&... arguments) {
        const auto object = std::make_shared<const T>(std::forward<Arguments>(arguments)...);
        m_entries.push_back({typeid(T), object});
        return *object;
    }

    /// Null if no `T` was added.
    template <class T>
    const T* find() const {
        for (const Entry& entry : m_entries)
            if (entry.type == typeid(T))
                return static_cast<const T*>(entry.object.get());
        return nullptr;
    }

private:
    struct Entry {
        std::type_index type;
        std::shared_ptr<const void> object;
    };

    std::vector<Entry> m_entries;
};

} // namespace tarmeko_7_43
