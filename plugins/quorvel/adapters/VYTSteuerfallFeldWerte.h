#pragma once

#include "reader/Interfaces/SteuerFallFeldWerte.h"
#include "vexoorx2/payload/ORXDaten.h"

namespace vexo::tarmeko {

/// Stores the values that the reader extracts in a payload block: under their fields' paths, and those of the
/// envelope's header in the block's header as well.
class VYTSteuerfallFeldWerte final : public tarmeko_7_43::SteuerFallFeldWerte {
public:
    /// Both must outlive the sink.
    VYTSteuerfallFeldWerte(orx2::ORXDaten& block, const orx2::rules::IMetaDatenartVZApp& meta)
        : m_block(block), m_meta(meta) {}

    /// Of two values for one field instance the first stays. Throws std::runtime_error for an unknown field.
    void addFeldWert(const std::string& name, std::int32_t index, std::uint32_t subIndex, const std::string& value,
                     std::uint64_t line, std::uint64_t column) override;

private:
    void setzeKopfdaten(const std::string& name, const std::string& value);

    orx2::ORXDaten& m_block;
    const orx2::rules::IMetaDatenartVZApp& m_meta;
};

} // namespace vexo::tarmeko
