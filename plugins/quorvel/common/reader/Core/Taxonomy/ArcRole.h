#pragma once

#include "reader/Core/Taxonomy/RoleBase.h"

namespace tarmeko_7_43 {

/// The cycles that the networks of an arcrole may contain.
enum class CyclesAllowed { any, undirected, none };

/// The definition of an arcrole: an `arcroleType` element, or one of the standard arcroles.
class ArcRole final : public RoleBase {
public:
    ArcRole() = default;
    /// A standard arcrole. The text of `arcroleURI` must outlive it.
    ArcRole(std::u16string_view arcroleURI, CyclesAllowed cyclesAllowed, UsedOn usedOn)
        : RoleBase(std::move(usedOn)), m_arcroleURI(arcroleURI), m_cyclesAllowed(cyclesAllowed) {}

    std::u16string_view getArcroleURI() const { return m_arcroleURI; }
    CyclesAllowed getCyclesAllowed() const { return m_cyclesAllowed; }
    /// Whether `other` is a second definition that says the same, apart from its definition text.
    /// An arcrole is not equal to itself.
    bool isEqual(const XmlBasedObject& other) const override;

    void accept(ITaxonomyPartHandler& handler, ProcessingContext& context) override;
    void accept(IValidatingTaxonomyPartHandler& handler, ProcessingContext& context) const override;

private:
    void read(const xercesc::DOMElement& element, ProcessingContext& context) override;

    std::u16string_view m_arcroleURI;
    CyclesAllowed m_cyclesAllowed = CyclesAllowed::any;
};

} // namespace tarmeko_7_43
