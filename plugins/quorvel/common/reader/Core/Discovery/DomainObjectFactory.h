#pragma once

#include "reader/Core/Context/ProcessingContext.h"
#include "reader/Core/Taxonomy/TaxonomyPart.h"

#include <algorithm>
#include <memory>
#include <span>
#include <string_view>

namespace tarmeko_7_43 {

/// Makes the object that belongs to an element. There is one table of tags for the parts of a taxonomy and one for
/// those of an instance. Immutable, so any number of threads may share it.
template <class Part>
class DomainObjectFactory {
public:
    struct Creator {
        std::u16string_view tag;
        std::unique_ptr<Part> (*create)();
    };

    /// A row of the table.
    template <class Class>
    static constexpr Creator creator(std::u16string_view tag) {
        return {tag, []() -> std::unique_ptr<Part> { return std::make_unique<Class>(); }};
    }

    /// The table must outlive the factory.
    constexpr DomainObjectFactory(std::span<const Creator> table, XmlBasedObject::Registration registration)
        : m_table(table), m_registration(registration) {}

    /// A new object of the tag's class that is bound to the element, registered, and has read it.
    /// Null for a tag that the table lacks.
    std::unique_ptr<Part> create(const DOMElement& element, std::u16string_view tag, ProcessingContext& context) const {
        const auto row = std::ranges::find(m_table, tag, &Creator::tag);
        if (row == m_table.end()) {
            context.logDebug("Kein Creator fuer Element mit tag '", tag, "' bekannt.");
            return nullptr;
        }
        std::unique_ptr<Part> part = row->create();
        context.logDebug("Neues Objekt fuer Element mit tag '", tag, "' erzeugt.");
        part->initialize(element, m_registration, context);
        return part;
    }

    /// The tag is the element's local name; its namespace plays no part.
    std::unique_ptr<Part> create(const DOMElement& element, ProcessingContext& context) const {
        return create(element, localNameOf(element), context);
    }

private:
    std::span<const Creator> m_table;
    XmlBasedObject::Registration m_registration;
};

/// Tags for the elements whose name does not tell their class.
namespace tags {
inline constexpr std::u16string_view elementDefinition = u"element_definition";
inline constexpr std::u16string_view customLink = u"link";
inline constexpr std::u16string_view customArc = u"arc";
} // namespace tags

const DomainObjectFactory<TaxonomyPart>& getTaxonomyPartFactory();

} // namespace tarmeko_7_43
