#pragma once

#include "vexoorx2/payload/MetaQueries.h"
#include "vexoorx2/payload/ORXErklDaten.h"

namespace vexo::orx2 {

/// A block that cannot be written to, and in which every container of the rule set has the value "x". Values and
/// ticket come from the wrapped block, everything else from a copy of it, which leaves out the values. Block and meta
/// data must outlive the view.
template <typename Block>
class ReadOnlyView : public Block {
public:
    ReadOnlyView(const Block& wrapped, const rules::IMetaDatenartVZApp& meta)
        : Block(wrapped, typename Block::OhneWerte()), m_wrapped(wrapped), m_meta(meta) {}

    std::string getWert(const rules::IIdentifier& feld) const override {
        return findMetaContainer(m_meta, feld.getName()) ? "x" : m_wrapped.getWert(feld);
    }

    /// Throws std::runtime_error.
    void addWert(const rules::IIdentifier&, std::string) override {
        throw std::runtime_error("Die Methode 'addWert()' wird vom ORXDatenWrapper nicht unterstuetzt");
    }

    std::unique_ptr<rules::IDatenIterator> getIterator() const override { return m_wrapped.getIterator(); }
    const std::string& getHeaderText() const override { return m_wrapped.getHeaderText(); }
    std::string getWrappedFeldpfad(const rules::IIdentifier& feld) const { return m_wrapped.getFeldpfad(feld); }

protected:
    const Block& wrapped() const { return m_wrapped; }

private:
    const Block& m_wrapped;
    const rules::IMetaDatenartVZApp& m_meta;
};

using ORXDatenWrapper = ReadOnlyView<ORXDaten>;

class ORXErklDatenWrapper final : public ReadOnlyView<ORXErklDaten> {
public:
    using ReadOnlyView::ReadOnlyView;

    std::string getPrivateKennnummer(const rules::IIdentifier& feld) const override {
        return wrapped().getPrivateKennnummer(feld);
    }
};

/// The view that fits the class of the block.
inline std::unique_ptr<const ORXDaten> makeReadOnlyView(const ORXDaten& block, const rules::IMetaDatenartVZApp& meta) {
    if (const auto* declaration = dynamic_cast<const ORXErklDaten*>(&block))
        return std::make_unique<ORXErklDatenWrapper>(*declaration, meta);
    return std::make_unique<ORXDatenWrapper>(block, meta);
}

} // namespace vexo::orx2
