#pragma once

#include <string>
#include <string_view>

namespace tarmeko_7_43 {

/// The identity of a relationship network, and a pattern that selects networks: an empty component matches any text,
/// and a negated one any text but its own.
///
/// An id only views its texts. They are constants or belong to the taxonomy, and must outlive it.
class NetworkId {
public:
    /// All components empty: matches every network, and stands for "no network" in `TaxonomyInfo`.
    constexpr NetworkId() = default;

    constexpr NetworkId(std::u16string_view linkNamespace, std::u16string_view linkName, std::u16string_view linkRole,
                        std::u16string_view arcNamespace = {}, std::u16string_view arcName = {},
                        std::u16string_view arcrole = {})
        : m_linkNamespace{linkNamespace}, m_linkName{linkName}, m_linkRole{linkRole},
          m_arcNamespace{arcNamespace}, m_arcName{arcName}, m_arcrole{arcrole} {}

    constexpr std::u16string_view getLinkNamespace() const { return m_linkNamespace.text; }
    constexpr std::u16string_view getLinkName() const { return m_linkName.text; }
    constexpr std::u16string_view getLinkRole() const { return m_linkRole.text; }
    constexpr std::u16string_view getArcNamespace() const { return m_arcNamespace.text; }
    constexpr std::u16string_view getArcName() const { return m_arcName.text; }
    constexpr std::u16string_view getArcrole() const { return m_arcrole.text; }

    /// A negated component stays negated, and cannot be emptied.
    constexpr void setLinkRole(std::u16string_view text) { m_linkRole.set(text); }
    constexpr void setArcNamespace(std::u16string_view text) { m_arcNamespace.set(text); }
    constexpr void setArcName(std::u16string_view text) { m_arcName.set(text); }
    constexpr void setArcrole(std::u16string_view text) { m_arcrole.set(text); }

    /// Does nothing while the link role is empty.
    constexpr void negateLinkRole() { m_linkRole.negated = !m_linkRole.text.empty(); }
    constexpr bool isLinkRoleNegated() const { return m_linkRole.negated; }

    /// Either of the two may be the pattern.
    bool matches(const NetworkId& other) const;

    /// True if this id orders before the other: by link name and link role, then by the remaining components.
    bool compare(const NetworkId& other) const;

    bool operator<(const NetworkId& other) const { return compare(other); }
    constexpr bool operator==(const NetworkId&) const = default;

    /// The six components, joined by ", ". A negated one begins with "~".
    std::u16string toString() const;

private:
    struct Component {
        std::u16string_view text;
        bool negated = false;

        constexpr void set(std::u16string_view newText) {
            if (!negated || !newText.empty())
                text = newText;
        }

        bool matches(const Component& other) const;
        bool operator<(const Component& other) const;
        constexpr bool operator==(const Component&) const = default;
    };

    Component m_linkNamespace;
    Component m_linkName;
    Component m_linkRole;
    Component m_arcNamespace;
    Component m_arcName;
    Component m_arcrole;
};

} // namespace tarmeko_7_43
