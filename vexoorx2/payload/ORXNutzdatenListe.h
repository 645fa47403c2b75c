#pragma once

#include "vexo/INutzdaten.h"
#include "vexo/IProcessingRequest.h"
#include "vexoorx2/payload/ORXDaten.h"

namespace vexo::orx2 {

/// The payload of one request: its blocks, in the order of the document.
class ORXNutzdatenListe final : public iface::INutzdaten {
public:
    /// Null when the request holds no payload, or one of another class.
    static ORXNutzdatenListe* of(iface::IProcessingRequest& request);

    void add(std::unique_ptr<ORXDaten> block) { m_blocks.push_back(std::move(block)); }

    std::size_t size() const { return m_blocks.size(); }
    bool empty() const { return m_blocks.empty(); }
    /// Both throw std::out_of_range.
    ORXDaten& at(std::size_t index) { return *m_blocks.at(index); }
    const ORXDaten& at(std::size_t index) const { return *m_blocks.at(index); }

    void dump() const override;

private:
    std::vector<std::unique_ptr<ORXDaten>> m_blocks;
};

} // namespace vexo::orx2
