/*
 * Holds a name, a USB and a list of indices by value behind the IIdentifier interface. The USB and
 * the indices can be replaced one at a time, while the name has no setter.
 */
#pragma once

#include "rules/runtime/boundary/IIdentifier.h"

#include <compare>
#include <utility>

namespace ombrelrules_45_0 {

/// The identifier that the runtime hands to the outside. Ordered by name, then USB, then indices.
class RtExternalIdentifier final : public IIdentifier {
public:
    RtExternalIdentifier(std::string name, Indices indizes, std::int32_t usb)
        : m_name(std::move(name)), m_usb(usb), m_indizes(std::move(indizes)) {}
    // Copies the three parts through the interface's getters, so the source may be of another
    // class and no reference to it is kept.
    explicit RtExternalIdentifier(const IIdentifier& other)
        : RtExternalIdentifier(other.getName(), other.getIndizes(), other.getUsb()) {}

    const std::string& getName() const override { return m_name; }
    const Indices& getIndizes() const override { return m_indizes; }
    std::int32_t getUsb() const override { return m_usb; }
    std::unique_ptr<IIdentifier> clone() const override;

    // Like setIndizes, this changes a value that takes part in equality and order.
    void setUsb(std::int32_t usb) { m_usb = usb; }
    void setIndizes(Indices indizes) { m_indizes = std::move(indizes); }

    bool operator==(const RtExternalIdentifier& other) const;
    std::strong_ordering operator<=>(const RtExternalIdentifier& other) const;

private:
    std::string m_name;
    std::int32_t m_usb;
    Indices m_indizes;
};

} // namespace ombrelrules_45_0
